/*
 * Passes paths to the C library byte for byte, since a POSIX path is already narrow.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/file_paths.h"

std::FILE* open_file(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

std::FILE* open_renamable(const std::filesystem::path& path) { return open_file(path, "wb"); }

// Bytes still in stdio's buffer are not covered, so fflush comes first.
bool sync_file(std::FILE* file) { return fsync(fileno(file)) == 0; }

bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::error_code& error) {
  // rename is atomic within one file system; across two it fails.
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  error.assign(errno, std::generic_category());
  return false;
}

std::filesystem::path path_from_environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}
