// Every call into the module, watched: a crash inside it is named, and a call
// that has not returned after a few seconds is told about while it runs.
// Naming: everything here is new, so snake_case.
#pragma once

#include "host/shiori.h"

void watch_module_calls(CShiori& host);
// On the way out, after the last unload: a module that stayed in memory runs
// its exit-time code as the process ends, and a crash there is named too.
void watch_exit_time_code(const CShiori& host);
