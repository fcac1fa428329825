// --check: each session file typed into a fresh palvane, and what it printed
// compared with the file.
#pragma once

#include "app/options.h"

// Checks every session file; the exit status (0 all match, 1 some differ,
// 2 a file that cannot be read or a report that cannot be written).
int run_checks(const Options& options);
