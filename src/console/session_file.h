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

// Says on standard error that the file `name` (as typed) cannot be read, or
// written.
void cannot_read(const std::string& name);
void cannot_write(const std::string& name);

// A whole file's bytes; false when it cannot be read.
bool read_file(const std::filesystem::path& path, std::string& bytes);

// False when the file cannot be read.
bool read_session_file(const std::filesystem::path& path, SessionFile& session);
// False when the file cannot be written.
bool write_session_file(const std::filesystem::path& path, const SessionFile& session);
