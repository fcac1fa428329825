/*
 * Reads stdout's buffer state through stdio_ext on Linux; elsewhere both queries answer true.
 */
#include <cstdio>

#include "host/c_output.h"
#ifdef __linux__
#include <stdio_ext.h>
#endif

bool c_stdout_used() {
#ifdef __linux__
  return __fbufsize(stdout) > 0;
#else
  return true;
#endif
}

bool c_stdout_waiting() {
#ifdef __linux__
  return __fpending(stdout) > 0;  // glibc and musl tell it
#else
  return true;
#endif
}

// A null argument makes fflush cover all open output streams.
void flush_c_output() { std::fflush(nullptr); }
