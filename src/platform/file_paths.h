// Files named by paths whatever characters the names hold, and written
// safely: what differs between the systems.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

// A file palvane opened, closed when dropped.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// `path` opened as fopen opens a file.
std::FILE* open_file(const std::filesystem::path& path, const char* mode);

// `path` made empty and opened for writing, as fopen's "wb" does, in a way
// that lets replace_file move it while it is open (Windows otherwise refuses).
std::FILE* open_renamable(const std::filesystem::path& path);

// What `file` holds, written out to the disk; false when that fails.
bool sync_file(std::FILE* file);

// Puts the file `from` in the place of `to` in one step, replacing it: a
// reader sees the old file or the new one, never a part.
bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::error_code& error);

// The path the environment variable `name` holds; empty when it is not set.
std::filesystem::path path_from_environment(const char* name);
