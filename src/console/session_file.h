// Session files on disk: read and decoded, or encoded and written back in the
// format they came in (see check/session.h for which that is).
#pragma once

#include <filesystem>
#include <string>

#include "check/session.h"

struct SessionFile {
  Lines lines;
  SessionFormat format;
};

// A file name as the console shows it, and as a message quotes it (control
// characters and bytes that are no character escaped).
std::u16string shown_path(const std::filesystem::path& path);
std::u16string quoted_path(const std::filesystem::path& path);

// Says on standard error that the file `path` (as given) cannot be read, or
// written.
void cannot_read(const std::filesystem::path& path);
void cannot_write(const std::filesystem::path& path);

// A whole file's bytes; false when it cannot be read.
bool read_file(const std::filesystem::path& path, std::string& bytes);

// False when the file cannot be read.
bool read_session_file(const std::filesystem::path& path, SessionFile& session);
// False when the file cannot be written.
bool write_session_file(const std::filesystem::path& path, const SessionFile& session);
