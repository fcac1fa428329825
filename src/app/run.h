// The program's run: banner, start-up, the prompt loop and the way out.
#pragma once

#include <vector>

#include "app/options.h"

// Everything main does, given the command line (the program's name first);
// returns the exit status.
int run_palvane(const std::vector<Argument>& args);
