// Files on POSIX: open, fstat, read. Share mode 0 takes an exclusive flock and
// any other mode a shared one, so that, as on Windows, an exclusive open fails
// while the file is open elsewhere and every open fails while it is held
// exclusively. The locks are advisory: they bind only opens made through here.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/platform.h"

namespace {

int fd_of(HANDLE h) { return static_cast<int>(reinterpret_cast<std::intptr_t>(h)); }

HANDLE handle_of(int fd) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd)); }

// Only regular files: Windows refuses a directory, and a FIFO would block.
bool take(int fd, DWORD dwShareMode) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const int lock = dwShareMode == 0 ? LOCK_EX : LOCK_SH;
  if (flock(fd, lock | LOCK_NB) != 0) return false;
  // Opened without blocking for the FIFO case; reads may block again.
  const int flags = fcntl(fd, F_GETFL);
  return flags != -1 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

// Reading existing files is all palvane needs; anything else is refused.
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode, void*,
                   DWORD dwCreationDisposition, DWORD, HANDLE) {
  if (lpFileName == nullptr || dwDesiredAccess != GENERIC_READ ||
      dwCreationDisposition != OPEN_EXISTING)
    return INVALID_HANDLE_VALUE;
  const int fd = open(lpFileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd == -1) return INVALID_HANDLE_VALUE;
  if (!take(fd, dwShareMode)) {
    close(fd);
    return INVALID_HANDLE_VALUE;
  }
  return handle_of(fd);
}

// Without a place for the high half, a size of 4 GiB or more comes back
// cut to its low half, as on Windows.
DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  struct stat st;
  if (hFile == INVALID_HANDLE_VALUE || fstat(fd_of(hFile), &st) != 0) return INVALID_FILE_SIZE;
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (lpFileSizeHigh != nullptr) *lpFileSizeHigh = static_cast<DWORD>(size >> 32);
  return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

// Reads until the count is reached or the file ends, as Windows does for a file.
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
              LPDWORD lpNumberOfBytesRead, void* lpOverlapped) {
  if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = 0;
  if (hFile == INVALID_HANDLE_VALUE || lpOverlapped != nullptr) return FALSE;
  auto* buffer = static_cast<char*>(lpBuffer);
  DWORD done = 0;
  while (done < nNumberOfBytesToRead) {
    const ssize_t n = read(fd_of(hFile), buffer + done, nNumberOfBytesToRead - done);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FALSE;
    done += static_cast<DWORD>(n);
    if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = done;
  }
  return TRUE;
}

BOOL CloseHandle(HANDLE hObject) {
  if (hObject == INVALID_HANDLE_VALUE) return FALSE;
  return close(fd_of(hObject)) == 0 ? TRUE : FALSE;
}
