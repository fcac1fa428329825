// Session files on disk: read and decoded, or encoded and written back in the
// format they came in (see check/session.h for which that is).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_paths.h"
#include "sessions/session.h"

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

// False when the file cannot be read, or holds a line too long to hold (said
// on standard error).
bool read_session_file(const std::filesystem::path& path, SessionFile& session);
// How the file is written and where its lines start (after the byte order
// mark), as read_session_file finds them, read a block at a time and not
// held; false as read_session_file is false.
bool scan_session_file(const std::filesystem::path& path, SessionFormat& format, std::size_t& body);
// One line of a session file's bytes as text, as read_session_file gives it.
std::u16string session_line(std::string_view line, SessionEncoding encoding);
// Whether a line of a session file and a line printed, the same bytes, are
// the same once decoded, neither escaped nor a pattern: printable ASCII that
// does not end in ")" (as every pattern mark does), in a file that holds
// ASCII as it is.
bool is_plain_line(std::string_view line, SessionEncoding encoding);
// The same for a replay, which looks at prompt lines alone: the lines that
// start with ">" are read whole, the others may be left empty, undecoded
// (a UTF-16 file is read whole).
bool read_session_prompts(const std::filesystem::path& path, SessionFile& session);
// False, after saying why on standard error, when the file cannot be
// written; it is then as it was.
bool write_session_file(const std::filesystem::path& path, const SessionFile& session);

// Where a file palvane writes goes: `path`, or the file a link there leads
// to. It is written first to `temporary`, a new file beside it, which then
// takes its place; or directly (`temporary` empty) when it is there but is
// no regular file (/dev/stdout, a pipe).
struct WritePlace {
  std::filesystem::path path, temporary;
};
WritePlace write_place(const std::filesystem::path& path);
// Puts the temporary file in the place of the file, with that file's
// permissions.
bool put_in_place(const WritePlace& place, std::error_code& error);

// Writes `bytes` to a new file beside `path` and puts it in the place of
// `path` in one step, so that a full disk or a crash never leaves a part of
// it. A `path` that is there but is no regular file (/dev/stdout, a pipe) is
// written directly. False, after saying why on standard error, when a write
// fails.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// The lines of what a palvane printed (its standard output's bytes), as a
// session file stores them: a line holding control characters or bytes that
// are no character escaped.
Lines output_lines(std::string_view console_bytes);
// Text as a session's palvane prints it for a check, and as a record takes
// it: UTF-8, which holds every character (a surrogate without its partner as
// "?", as a UTF-8 console writes it).
std::string session_bytes(std::u16string_view text);
// One printed line, without its line end, as output_lines gives it.
std::u16string output_line(std::u16string_view printed);
// The same, from the line's bytes (as FileLines with the default format
// splits what was printed).
std::u16string printed_line(std::string_view bytes);
