// The console's side of the module host: start-up, the module commands of the
// prompt, the close handler and the unload on the way out.
#pragma once

#include <string>
#include <vector>

#include "host/shiori.h"
#include "platform/platform.h"

using Tokens = std::vector<std::u16string>;

// The one module host, announcing itself as "palvane".
extern CShiori shiori;

void cmdShioriLoad(std::string strShioriFileName);
void cmdShioriUnLoad();
// Unloads the module when the console is closed; passes every other event on.
BOOL WINAPI WindowEventHandler(DWORD dwCtrlType);

// Installs the close handler and decides the module name: the descriptor's
// "shiori" key, else "shiori.dll", and the module argument (null: none) over both.
std::string module_startup_name(const char* argument);
// Unloads a module still loaded on the way out.
void module_exit();

// The prompt's module commands; `tokens` holds the whole line.
void command_load(Tokens& tokens, std::string& current_module);
void command_unload(Tokens& tokens, std::string& current_module);
void command_reload(Tokens& tokens, std::string& current_module);
void command_get(Tokens& tokens, std::string& current_module);
void command_notify(Tokens& tokens, std::string& current_module);
// "trace on" and "trace off"; any other word gets a line on how to use it.
void command_trace(Tokens& tokens, std::string& current_module);
