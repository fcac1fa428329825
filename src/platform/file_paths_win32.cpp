/*
 * Opens files through wide-character calls, so names outside the ANSI code page work, and turns a
 * Win32 handle into a stdio stream where sharing must be set by hand.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/file_paths.h"

namespace {

// Widens each char by value, which is right for ASCII only.
std::wstring widened(const char* ascii) {
  return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

}  // namespace

std::FILE* open_file(const std::filesystem::path& path, const char* mode) {
  return _wfopen(path.c_str(), widened(mode).c_str());
}

std::FILE* open_renamable(const std::filesystem::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  // From here the descriptor owns the handle: closing it closes both, so CloseHandle is right only
  // when this call fails.
  const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(file);
    return nullptr;
  }
  std::FILE* stream = _fdopen(fd, "wb");
  if (stream == nullptr) _close(fd);
  return stream;
}

// Commits only what has left stdio's buffer, so fflush comes first.
bool sync_file(std::FILE* file) { return _commit(_fileno(file)) == 0; }

bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::error_code& error) {
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  error.assign(static_cast<int>(GetLastError()), std::system_category());
  return false;
}

std::filesystem::path path_from_environment(const char* name) {
  const wchar_t* value = _wgetenv(widened(name).c_str());
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}
