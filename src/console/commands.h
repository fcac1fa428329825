// The console's side of the module host: start-up, the module commands of the
// prompt and the unload on the way out.
#pragma once

#include <string>
#include <vector>

using Tokens = std::vector<std::u16string>;

// Installs the close handler and decides the module name (start-up steps 2 and 3).
std::string module_startup_name(int argc, char** argv);
// Loads and probes the module at start-up (step 5).
void module_startup_load(const std::string& current_module);
// Unloads a module still loaded on the way out.
void module_exit();

void command_load(Tokens& tokens, std::string& current_module);
void command_unload(Tokens& tokens, std::string& current_module);
void command_reload(Tokens& tokens, std::string& current_module);
void command_get(Tokens& tokens, std::string& current_module);
void command_notify(Tokens& tokens, std::string& current_module);
