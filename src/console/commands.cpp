// Placeholder: the module commands arrive with the module host.
#include "console/commands.h"

std::string module_startup_name(int, char**) { return "shiori.dll"; }
void module_startup_load(const std::string&) {}
void module_exit() {}
void command_load(Tokens&, std::string&) {}
void command_unload(Tokens&, std::string&) {}
void command_reload(Tokens&, std::string&) {}
void command_get(Tokens&, std::string&) {}
void command_notify(Tokens&, std::string&) {}
