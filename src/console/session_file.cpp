/*
 * Reads session files into lines and writes them back, and words file names for messages.
 * read_session_file records the encoding and line ends it found beside the lines, and
 * write_session_file encodes by that record, so the two belong together. Failures come back as
 * false; telling the user is left to the caller, through cannot_read and cannot_write.
 */
#include "console/session_file.h"

#include <fstream>
#include <iterator>

#include "console/messages.h"
#include "console/terminal.h"
#include "text/text.h"

namespace {

// A name as the system holds it: bytes in the locale's encoding on POSIX,
// UTF-16 on Windows.
[[maybe_unused]] std::u16string shown_native(const std::string& bytes) { return console_text(bytes); }
// Copies unit by unit, which is right where wchar_t holds UTF-16. The type of path.native() picks
// the overload, so each platform leaves one of each pair unused.
[[maybe_unused]] std::u16string shown_native(const std::wstring& wide) { return {wide.begin(), wide.end()}; }
[[maybe_unused]] std::u16string quoted_native(const std::string& bytes) { return quoted_name(bytes); }
[[maybe_unused]] std::u16string quoted_native(const std::wstring& wide) {
  return controls_escaped(shown_native(wide));
}

}  // namespace

std::u16string shown_path(const std::filesystem::path& path) { return shown_native(path.native()); }

std::u16string quoted_path(const std::filesystem::path& path) {
  return quoted_native(path.native());
}

void cannot_read(const std::filesystem::path& path) {
  const std::u16string shown = quoted_path(path);
  complain(u"cannot read " + shown, shown + u" を読めません");
}

void cannot_write(const std::filesystem::path& path) {
  const std::u16string shown = quoted_path(path);
  complain(u"cannot write " + shown, shown + u" に書き込めません");
}

bool read_file(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool read_session_file(const std::filesystem::path& path, SessionFile& session) {
  std::string bytes;
  // A folder is ruled out first, since on POSIX opening one for reading can succeed.
  if (std::filesystem::is_directory(path) || !read_file(path, bytes)) return false;
  // A file with no line end yet takes the console's own.
  session.format = session_format(bytes, console_bytes(u"\n") == "\r\n");
  session.lines = split_lines(session.format.utf8 ? utf8_text(bytes) : console_text(bytes));
  return true;
}

bool write_session_file(const std::filesystem::path& path, const SessionFile& session) {
  const SessionFormat& format = session.format;
  std::string bytes(format.utf8 && format.bom ? kBom : "");
  for (const std::u16string& line : session.lines) {
    bytes += format.utf8 ? utf8_bytes(line) : console_bytes(line);
    // The last line gets an end too: "a" and "b" with crlf become "a\r\nb\r\n". The stream is
    // binary, or Windows would turn each "\n" into "\r\n" once more.
    bytes += format.crlf ? "\r\n" : "\n";
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Buffered bytes may only reach the disk in close, so the result is judged after it.
  return !out.fail();
}
