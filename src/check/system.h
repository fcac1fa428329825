// What checking needs from the system: file names as paths, and this program
// started again for one session.
// Naming: everything here is new, so snake_case.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// `path` opened as fopen opens a file, whatever characters its name holds.
std::FILE* open_file(const std::filesystem::path& path, const char* mode);

// What `file` holds, written out to the disk; false when that fails.
bool sync_file(std::FILE* file);

// Puts the file `from` in the place of `to` in one step, replacing it: a
// reader sees the old file or the new one, never a part.
bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::error_code& error);

// Runs this program again with `args` in `folder`,
// with nothing to read, its output going to the file `out` and its errors to
// `err`, and waits for it. The exit status (128 + the signal for a death by
// signal), or -1 when it could not be started.
int run_self(const std::vector<std::filesystem::path>& args, const std::filesystem::path& folder,
             const std::filesystem::path& out, const std::filesystem::path& err);
