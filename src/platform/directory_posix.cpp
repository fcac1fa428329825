// The current directory on POSIX, with the sizing rule of Windows: a buffer
// that is too small gets nothing and the answer is the size needed.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/platform.h"

DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
  std::string dir(256, '\0');
  while (getcwd(dir.data(), dir.size()) == nullptr) {
    if (errno != ERANGE) return 0;
    dir.resize(dir.size() * 2);
  }
  const std::size_t length = std::strlen(dir.c_str());
  if (lpBuffer == nullptr || nBufferLength <= length) return static_cast<DWORD>(length + 1);
  std::memcpy(lpBuffer, dir.c_str(), length + 1);
  return static_cast<DWORD>(length);
}
