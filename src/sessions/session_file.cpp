#include "sessions/session_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <random>

#include "console/messages.h"
#include "console/terminal.h"
#include "encoding/encoding.h"
#include "platform/file_paths.h"
#include "text/text.h"
#include "text/utf8.h"
#ifndef _WIN32
#include "text/iconv_posix.h"
#endif

namespace fs = std::filesystem;

namespace {

// A name as the system holds it: bytes in the locale's encoding on POSIX,
// UTF-16 on Windows.
[[maybe_unused]] std::u16string shown_native(const std::string& bytes) {
  return console_text(bytes);
}
[[maybe_unused]] std::u16string shown_native(const std::wstring& wide) {
  return {wide.begin(), wide.end()};
}
[[maybe_unused]] std::u16string quoted_native(const std::string& bytes) {
  return quoted_name(bytes);
}
[[maybe_unused]] std::u16string quoted_native(const std::wstring& wide) {
  return controls_escaped(shown_native(wide));
}

// CP932 bytes as text; false when they are not CP932. On Windows the console's
// code page reads a file recorded there, so this is for POSIX.
#ifdef _WIN32
bool cp932_text(std::string_view, std::u16string&) { return false; }
#else
bool cp932_text(std::string_view bytes, std::u16string& text) {
  static Iconv to_utf16("UTF-16LE", "CP932");
  std::string units(bytes.size() * 2, '\0');
  const int size =
      to_utf16.ok() ? to_utf16.convert(bytes.data(), bytes.size(), units.data(), units.size()) : -1;
  if (size < 0) return false;
  text.clear();
  for (int i = 0; i + 1 < size; i += 2) {
    text += static_cast<char16_t>(static_cast<unsigned char>(units[i + 1]) << 8 |
                                  static_cast<unsigned char>(units[i]));
  }
  return true;
}
#endif

// Whether every line of `bytes` is CP932; a line at a time, so that no second
// copy of the file is made.
bool is_cp932(std::string_view bytes) {
  std::u16string line;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    if (end - start > kMaxLineBytes || !cp932_text(bytes.substr(start, end - start), line))
      return false;
    start = end + 1;
  }
  return true;
}

std::u16string decoded(std::string_view line, SessionEncoding encoding) {
  std::u16string text;
  if (encoding == SessionEncoding::utf8) return utf8_text(line);
  if (encoding == SessionEncoding::cp932 && cp932_text(line, text)) return text;
  return console_text(line);
}

std::string encoded(const std::u16string& line, SessionEncoding encoding) {
  switch (encoding) {
    case SessionEncoding::utf8:
      return utf8_bytes(line);
    case SessionEncoding::utf16le:
    case SessionEncoding::utf16be:
      return utf16_bytes(line, encoding == SessionEncoding::utf16be);
    case SessionEncoding::cp932:
      return utf16_to_sjis(line.c_str());  // escaped lines hold no NUL
    case SessionEncoding::console:
      break;
  }
  return console_bytes(line);
}

using File = UniqueFile;

std::error_code last_error() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

// Writes all of `bytes` and closes the file, checking each step: a full disk
// may show only at the flush or the close.
bool write_and_close(File file, std::string_view bytes, bool sync, std::error_code& error) {
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0 && (!sync || sync_file(file.get()));
  if (!written) error = last_error();
  const bool closed = std::fclose(file.release()) == 0;
  if (written && !closed) error = last_error();
  return written && closed;
}

// A name for a new file beside `path` that no file has yet.
fs::path temporary_beside(const fs::path& path) {
  std::random_device seed;
  std::mt19937 random(seed());
  fs::path temporary;
  std::error_code ignored;
  do {
    fs::path name(".");
    name += path.filename().native();
    name += ".palvane-" + std::to_string(random());
    temporary = path;
    temporary.replace_filename(name);
  } while (fs::exists(fs::symlink_status(temporary, ignored)));
  return temporary;
}

bool write_atomically(const fs::path& path, std::string_view bytes, std::error_code& error) {
  const WritePlace place = write_place(path);
  if (place.temporary.empty()) {
    File file(open_file(place.path, "wb"));
    if (!file) error = last_error();
    return file && write_and_close(std::move(file), bytes, false, error);
  }
  File file(open_file(place.temporary, "wb"));
  if (!file) {
    error = last_error();
    return false;
  }
  if (write_and_close(std::move(file), bytes, true, error) && put_in_place(place, error))
    return true;
  std::error_code ignored;
  fs::remove(place.temporary, ignored);
  return false;
}

// Printable ASCII is itself in the console encodings met (UTF-8, CP932);
// asked once, since a locale's other encoding may read it otherwise.
bool ascii_is_itself() {
  static const bool itself = [] {
    std::string all;
    for (char c = 0x20; c < 0x7F; ++c) all += c;
    const std::u16string text(all.begin(), all.end());
    return console_text(all) == text && console_bytes(text) == all;
  }();
  return itself;
}

// Eight bytes at a time: below 0x80, a byte plus 0x60 sets its top bit from
// space up, and plus 0x01 from DEL up, with no carry into the next byte.
bool printable_ascii(std::string_view bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kTops = 0x8080808080808080;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    if ((w & kTops) != 0 || ((w + 0x60 * kOnes) & ~(w + kOnes) & kTops) != kTops) return false;
  }
  for (; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i] - 0x20) >= 0x5F) return false;
  }
  return true;
}

// The printed bytes as text: palvane's own in UTF-8 (see session_bytes),
// and what is no UTF-8 (a module's own output) in the console's encoding,
// each byte that is no character there kept as a raw byte.
std::u16string raw_text(std::string_view bytes) {
  if (ascii_is_itself() && printable_ascii(bytes))
    return std::u16string(bytes.begin(), bytes.end());
  std::u16string text;
  if (is_valid_utf8(bytes)) {
    append_utf8_as_utf16(bytes.data(), bytes.size(), text);
    return text;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Sequence sequence = next_utf8(data + i, bytes.size() - i);
    if (sequence.valid) {
      put_utf16(sequence.code, [&text](char16_t unit) { text += unit; });
      i += sequence.length;
      continue;
    }
    // The shortest run of bytes that is a character, as far as a character goes.
    std::size_t length = 1;
    std::u16string character;
    for (; length <= 4 && i + length <= bytes.size(); ++length) {
      const std::string_view run = bytes.substr(i, length);
      character = console_text(run);
      if (!character.empty() && console_bytes(character) == run) break;
      character.clear();
    }
    if (character.empty()) {
      text += raw_byte(data[i]);
      length = 1;
    }
    text += character;
    i += length;
  }
  return text;
}

}  // namespace

std::u16string shown_path(const fs::path& path) { return shown_native(path.native()); }

std::u16string quoted_path(const fs::path& path) { return quoted_native(path.native()); }

void cannot_read(const fs::path& path) {
  tell_user(message(Message::cannot_read, {quoted_path(path)}));
}

void cannot_write(const fs::path& path) {
  tell_user(message(Message::cannot_write, {quoted_path(path)}));
}

bool read_file(const fs::path& path, std::string& bytes) {
  const File file(open_file(path, "rb"));
  if (!file) return false;
  // The size first, so that the bytes are read into one block of their size.
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  bytes.clear();
  if (!error) bytes.reserve(static_cast<std::size_t>(size));
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, got);
  return !std::ferror(file.get());
}

namespace {

void line_too_long(const fs::path& path) {
  tell_user(message(Message::session_line_too_long, {quoted_path(path)}));
}

bool read_session(const fs::path& path, SessionFile& session, bool prompts_only) {
  std::string bytes;
  try {
    if (fs::is_directory(path) || !read_file(path, bytes)) return false;
    // A file with no line end yet takes the console's own.
    SessionFormat& format = session.format;
    format = session_format(bytes, console_bytes(u"\n") == "\r\n");
    std::string_view body = bytes;
    if (format.bom)
      body.remove_prefix(format.encoding == SessionEncoding::utf8 ? kBom.size() : kBomLe.size());
    if (format.encoding == SessionEncoding::console && !is_valid_utf8(body) && is_cp932(body))
      format.encoding = SessionEncoding::cp932;
    // ASCII alone is UTF-8 as a record is, so that what it gains is kept
    // whatever the console's code page lacks.
    if (format.encoding == SessionEncoding::console && ascii_only(body))
      format.encoding = SessionEncoding::utf8;
    session.lines.clear();
    const auto decode = [&format, prompts_only](std::string_view line) {
      if (prompts_only && !starts_with_prompt(line, format.encoding)) return std::u16string();
      return decoded(line, format.encoding);
    };
    if (session_lines(body, format, decode, session.lines)) return true;
  } catch (const std::bad_alloc&) {
  }
  session.lines = Lines();
  line_too_long(path);
  return false;
}

bool is_utf16(SessionEncoding encoding) {
  return encoding == SessionEncoding::utf16le || encoding == SessionEncoding::utf16be;
}

// Whether every line of the file from `body` is CP932, as is_cp932 finds
// in the whole: a line with the CR of its line end.
bool all_cp932(const fs::path& path, std::size_t body) {
  FileLines lines(path, SessionFormat(), body);
  std::u16string text;
  LineSpan span{};
  for (std::size_t at = body; lines.line_at(at, span); at = span.next) {
    const std::size_t end = span.next > span.end ? span.next - 1 : span.end;
    if (end - span.begin > kMaxLineBytes ||
        !cp932_text(lines.bytes_of({span.begin, end, span.next}), text))
      return false;
    lines.let_go(span.next);
  }
  return true;
}

// The encoding and line ends of the file as session_format finds them in
// the whole: its start tells UTF-16 and the byte order mark, its lines the
// rest. False when a line is too long.
bool scan(const fs::path& path, SessionFormat& format, std::size_t& body) {
  std::string head(4096, '\0');
  {
    const UniqueFile file(open_file(path, "rb"));
    if (!file) return false;
    head.resize(std::fread(head.data(), 1, head.size(), file.get()));
    if (std::ferror(file.get())) return false;
  }
  format = session_format(head, console_bytes(u"\n") == "\r\n");
  const bool utf16 = is_utf16(format.encoding);
  body = !format.bom ? 0 : utf16 ? kBomLe.size() : kBom.size();
  if (!utf16) format.encoding = SessionEncoding::console;
  FileLines lines(path, format, body);
  bool valid = true;
  LineSpan span{};
  for (std::size_t at = body; lines.line_at(at, span); at = span.next) {
    if (span.end - span.begin > kMaxLineBytes) return false;
    if (at == body && span.next > span.end) format.crlf = span.next - span.end == (utf16 ? 4 : 2);
    const std::string_view line = lines.bytes_of(span);
    if (!utf16 && plain_ascii_run(line.data(), line.size()) < line.size()) {
      valid = valid && is_valid_utf8(line);
    }
    lines.let_go(span.next);
  }
  if (utf16) return true;
  // ASCII alone reads as UTF-8 too, as read_session finds it.
  if (valid) format.encoding = SessionEncoding::utf8;
  if (format.encoding == SessionEncoding::console && !valid && all_cp932(path, body))
    format.encoding = SessionEncoding::cp932;
  return true;
}

}  // namespace

bool scan_session_file(const fs::path& path, SessionFormat& format, std::size_t& body) {
  if (fs::is_directory(path) || !UniqueFile(open_file(path, "rb"))) return false;
  try {
    if (scan(path, format, body)) return true;
  } catch (const std::bad_alloc&) {
  }
  line_too_long(path);
  return false;
}

std::u16string session_line(std::string_view line, SessionEncoding encoding) {
  if (is_utf16(encoding)) return utf16_text(line, encoding == SessionEncoding::utf16be);
  return decoded(line, encoding);
}

bool is_plain_line(std::string_view line, SessionEncoding encoding) {
  return !is_utf16(encoding) && (line.empty() || line.back() != ')') && printable_ascii(line) &&
         ascii_is_itself();
}

bool read_session_file(const fs::path& path, SessionFile& session) {
  return read_session(path, session, false);
}

bool read_session_prompts(const fs::path& path, SessionFile& session) {
  return read_session(path, session, true);
}

bool write_session_file(const fs::path& path, const SessionFile& session) {
  const SessionFormat& format = session.format;
  const SessionEncoding encoding = format.encoding;
  const bool utf16 = encoding == SessionEncoding::utf16le || encoding == SessionEncoding::utf16be;
  std::string bytes;
  if (format.bom && utf16) bytes = encoding == SessionEncoding::utf16be ? kBomBe : kBomLe;
  if (format.bom && encoding == SessionEncoding::utf8) bytes = kBom;
  // The file's own line ends, not the console's (which would add a CR).
  const std::u16string_view end = format.crlf ? u"\r\n" : u"\n";
  const std::string line_end =
      utf16 ? encoded(std::u16string(end), encoding) : std::string(end.begin(), end.end());
  for (const std::u16string& line : session.lines) {
    bytes += encoded(line, encoding);
    bytes += line_end;
  }
  return write_file_atomically(path, bytes);
}

WritePlace write_place(const fs::path& given) {
  WritePlace place{given, {}};
  std::error_code ignored;
  // Through a link, the file it leads to is replaced, not the link.
  if (fs::is_symlink(fs::symlink_status(given, ignored))) {
    const fs::path resolved = fs::weakly_canonical(given, ignored);
    if (!ignored) place.path = resolved;
  }
  const fs::file_status status = fs::status(place.path, ignored);
  if (!fs::exists(status) || fs::is_regular_file(status))
    place.temporary = temporary_beside(place.path);
  return place;
}

bool put_in_place(const WritePlace& place, std::error_code& error) {
  std::error_code ignored;
  const fs::file_status status = fs::status(place.path, ignored);
  if (fs::exists(status)) fs::permissions(place.temporary, status.permissions(), ignored);
  return replace_file(place.temporary, place.path, error);
}

bool write_file_atomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  if (write_atomically(path, bytes, error)) return true;
  tell_user(
      message(Message::session_not_written, {quoted_path(path), console_text(error.message())}));
  return false;
}

Lines output_lines(std::string_view bytes) {
  Lines lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r' && end < bytes.size()) --end;
    lines.push_back(printed_line(bytes.substr(start, end - start)));
    start = next;
  }
  return lines;
}

std::u16string printed_line(std::string_view bytes) { return escaped_line(raw_text(bytes)); }

std::string session_bytes(std::u16string_view text) {
  std::string bytes;
  append_utf16_as_utf8(text.data(), text.size(), "?", bytes);
  return bytes;
}

std::u16string output_line(std::u16string_view printed) {
  Lines lines = output_lines(session_bytes(std::u16string(printed) + u"\n"));
  return lines.empty() ? std::u16string() : std::move(lines.front());
}
