#include <cstdio>

#include "host/c_output.h"

bool c_stdout_used() {
#ifdef _UCRT
  return true;
#else
  return stdout->_base != nullptr;
#endif
}

bool c_stdout_waiting() {
#ifdef _UCRT
  return true;
#else
  // msvcrt.dll's FILE is open to see: what waits runs from _base to _ptr.
  return stdout->_base != nullptr && stdout->_ptr > stdout->_base;
#endif
}

void flush_c_output() { std::fflush(nullptr); }
