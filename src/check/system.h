// What checking needs from the system: file names as paths, and this program
// started again for one session.
// Naming: everything here is new, so snake_case.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A file name as palvane gets it (bytes in the ANSI code page on Windows, in
// the locale's encoding elsewhere) as a path, and back.
std::filesystem::path native_path(const std::string& name);
std::string native_name(const std::filesystem::path& path);

// Runs this program again with `args` (file names as above) in `folder`,
// with nothing to read, its output going to the file `out` and its errors to
// `err`, and waits for it. The exit status (128 + the signal for a death by
// signal), or -1 when it could not be started.
int run_self(const std::vector<std::string>& args, const std::filesystem::path& folder,
             const std::filesystem::path& out, const std::filesystem::path& err);
