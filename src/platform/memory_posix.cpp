// Global memory on POSIX is the C heap: the host allocates with malloc, the
// module frees what it is given and returns a malloc'ed block the host frees.
#include <cstdlib>

#include "platform/platform.h"

HGLOBAL GlobalAlloc(UINT, SIZE_T dwBytes) {
  // Windows hands out a real block for zero bytes too.
  return std::malloc(dwBytes == 0 ? 1 : dwBytes);
}

HGLOBAL GlobalFree(HGLOBAL hMem) {
  std::free(hMem);
  return nullptr;
}
