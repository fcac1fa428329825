// Starting palvane anew in place, for a module that stays in memory after
// unload: only a new process runs the module's new build.
#pragma once

#include <string>
#include <vector>

// Replaces this process with palvane run with `args` (the first is the
// program as started); returns only when that cannot be done.
void start_anew(const std::vector<std::string>& args);
