// Lines that differ from run to run however sound the module, written as
// patterns in session files so that a recording checks again: the trace's
// time and size line.
#pragma once

#include "sessions/session.h"

// "= 76 us, 93 bytes" as "= * us, * bytes (glob)"; any other line as it is.
std::u16string stable_line(std::u16string line);
Lines stable_lines(Lines lines);
