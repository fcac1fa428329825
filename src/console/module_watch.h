// Every call into the module, watched: a crash inside it is named, and a call
// that has not returned after a few seconds is told about while it runs.
// Naming: everything here is new, so snake_case.
#pragma once

#include "host/shiori.h"

// How long a call may take before a line says so, in seconds.
inline constexpr int kSlowCallSeconds = 2;

void watch_module_calls(CShiori& host);
