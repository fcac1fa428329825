/*
 * Converts between a session file's bytes and text, works out how the file was written, and hands
 * out its typed lines. A Replay moves cursor_ only forward, past each line it takes, so no line is
 * typed twice.
 */
#include "check/session.h"

#include "text/text.h"
#include "text/utf8.h"

namespace {

bool starts_with(std::u16string_view s, std::u16string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

const unsigned char* bytes_of(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

SessionFormat session_format(std::string_view bytes, bool crlf) {
  SessionFormat format;
  format.bom = bytes.substr(0, kBom.size()) == kBom;
  bool ascii = true;
  bool valid = true;
  // The first invalid sequence ends the scan and settles that the file isn't UTF-8, so the later
  // bytes needn't be looked at.
  for (std::size_t i = 0; i < bytes.size() && valid;) {
    const Utf8Sequence next = next_utf8(bytes_of(bytes) + i, bytes.size() - i);
    valid = next.valid;
    ascii = ascii && next.code < 0x80;
    i += next.length;
  }
  format.utf8 = valid && !ascii;
  const std::size_t lf = bytes.find('\n');
  // For "a\r\nb\n" the first LF is at 2 with a CR at 1, so the format is CR LF. The test for lf >
  // 0 keeps a leading LF from reading before the start.
  format.crlf = lf == std::string_view::npos ? crlf : lf > 0 && bytes[lf - 1] == '\r';
  return format;
}

std::u16string utf8_text(std::string_view bytes) {
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  std::u16string text;
  append_utf8_as_utf16(bytes.data(), bytes.size(), text);
  return text;
}

std::string utf8_bytes(std::u16string_view text) {
  std::string bytes;
  append_utf16_as_utf8(text.data(), text.size(), "\xEF\xBF\xBD", bytes);
  return bytes;
}

Lines split_lines(std::u16string_view text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u'\n', start);
    const std::size_t next = end == std::u16string_view::npos ? text.size() : end + 1;
    if (end == std::u16string_view::npos) end = text.size();
    // A CR goes only when an LF follows it: "a\r\nb\r" gives "a" and "b\r".
    if (end > start && text[end - 1] == u'\r' && end < text.size()) --end;
    lines.emplace_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}

bool Replay::is_prompt(std::size_t i) const { return i < lines_.size() && starts_with(lines_[i], u">"); }

// A typed line that itself begins with a space looks like "> " here, so it is found only through
// `at` in next().
std::size_t Replay::find_prompt() const {
  for (std::size_t i = cursor_; i < lines_.size(); ++i) {
    if (is_prompt(i) && !starts_with(lines_[i], u"> ")) return i;
  }
  return lines_.size();
}

bool Replay::next(std::size_t at, std::u16string& typed) {
  // A place before cursor_ is already used up, so it falls back to the search just as a line that
  // is no prompt does.
  const std::size_t i = at >= cursor_ && is_prompt(at) ? at : find_prompt();
  if (i >= lines_.size()) return false;
  cursor_ = i + 1;
  // An empty line typed prints nothing, so the next prompt follows at once.
  if (lines_[i] == u">" && !is_prompt(i + 1)) return false;
  typed = lines_[i].substr(1);
  return true;
}
