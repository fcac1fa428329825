// The C library's output, which a module's printf and C++ streams fill
// (palvane writes its own without it).
#pragma once

// Whether the C library's standard output has been written to (it has its
// buffer); true where that cannot be told. A module that printed once may
// write a line straight through the next time (a flush, std::endl, or a C
// runtime that writes what printf gives at once, as Wine's does).
bool c_stdout_used();
// Whether the C library's standard output holds bytes not yet written; true
// where that cannot be told.
bool c_stdout_waiting();
// Writes out every output stream of the C library: a module that shares
// palvane's C library shares its streams.
void flush_c_output();
