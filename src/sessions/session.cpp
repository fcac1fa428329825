/*
 * Detects how a session's bytes are encoded, cuts them into lines, converts those between bytes,
 * UTF-16 text and the escaped form, and plays the typed ones back. A format from session_format
 * decides how line_from finds line ends, both for session_lines, which decodes a whole buffer, and
 * for FileLines, which reads in blocks. Replay walks over FileLines with two places, one just past
 * the last line taken and one further ahead, and decodes a line only to compare or return it. It
 * lets go of bytes only up to the first place, because a later search may start there again.
 */
#include "sessions/session.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "text/text.h"
#include "text/utf8.h"

namespace {

constexpr std::u16string_view kBanner = u"* palvane ver 1.0 *";

const unsigned char* bytes_of(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

// UTF-16 without a byte order mark shows itself by its zero bytes: ASCII
// text has one in every unit, on the same side. Which side, or none.
std::optional<bool> unmarked_utf16(std::string_view bytes) {
  // Rounded down to an even count, so that the pair read at i and i + 1 is inside the bytes.
  const std::size_t size = std::min<std::size_t>(bytes.size(), 4096) & ~std::size_t{1};
  std::size_t even = 0, odd = 0;
  for (std::size_t i = 0; i < size; i += 2) {
    even += bytes[i] == '\0';
    odd += bytes[i + 1] == '\0';
  }
  const std::size_t units = size / 2;
  if (units == 0) return std::nullopt;
  // At least two units, and half of those looked at, must have the zero byte, while the other side
  // has none. For "> a\n" in little endian, odd is 4, even is 0 and enough is 2, so it is taken; a
  // single unit is too little to tell.
  const std::size_t enough = std::max<std::size_t>(2, units / 2);
  if (even == 0 && odd >= enough) return false;  // little endian
  if (odd == 0 && even >= enough) return true;
  return std::nullopt;
}

char16_t unit_at(std::string_view bytes, std::size_t i, bool big_endian) {
  // Through unsigned char, since a negative char would spread its sign bits over the other half.
  // The caller sees to it that i + 1 is inside the bytes.
  const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
  return static_cast<char16_t>(big_endian ? a << 8 | b : b << 8 | a);
}

// A byte that is no character: a low surrogate of the range raw_byte uses,
// with no high surrogate before it.
bool is_raw_byte(std::u16string_view s, std::size_t i) {
  // The look at the unit before keeps real pairs whole: U+1F480 is D83D DC80, whose second half
  // lies in this range but is no raw byte.
  return s[i] >= 0xDC80 && s[i] <= 0xDCFF && (i == 0 || !is_high_surrogate(s[i - 1]));
}

// Units from space to tilde: no control and no raw byte, so nothing to escape.
template <typename Char>
bool printable_ascii(std::basic_string_view<Char> text) {
  bool printable = true;
  // One comparison tests both ends, because units below the space wrap round to large values:
  // tilde gives 0x5E and passes, 0x7F gives 0x5F and fails, and a tab in UTF-16 gives 0xFFE9.
  // Empty text passes.
  for (const Char c : text) printable &= static_cast<std::make_unsigned_t<Char>>(c - 0x20) < 0x5F;
  return printable;
}

// A backslash does not count here: by itself it leaves a line unescaped, and it is doubled only in
// a line that is escaped for another reason.
bool needs_escape(std::u16string_view s, std::size_t i) {
  return (is_control(s[i]) && s[i] != u'\t') || is_raw_byte(s, i);
}

void append_byte_escape(unsigned char byte, std::u16string& out) {
  constexpr char16_t kHex[] = u"0123456789abcdef";
  out += u"\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

int hex_value(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Escaped bytes as text: UTF-8 where they make characters, raw bytes elsewhere.
void append_bytes(std::string_view bytes, std::u16string& out) {
  // E3 81 82 becomes U+3042, while a lone FF becomes U+DCFF, which escaped_line turns back into
  // \xff.
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Sequence next = next_utf8(bytes_of(bytes) + i, bytes.size() - i);
    if (next.valid) {
      put_utf16(next.code, [&](char16_t unit) { out += unit; });
    } else {
      for (std::size_t k = 0; k < next.length; ++k) out += raw_byte(bytes_of(bytes)[i + k]);
    }
    i += next.length;
  }
}

}  // namespace

bool ascii_only(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Where the run stops before the end, only a NUL is let through, and the loop's own ++i steps
    // over it.
    i += plain_ascii_run(bytes.data() + i, bytes.size() - i);
    if (i < bytes.size() && bytes[i] != '\0') return false;
  }
  return true;
}

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    i += plain_ascii_run(bytes.data() + i, bytes.size() - i);
    if (i == bytes.size()) break;
    const Utf8Sequence next = next_utf8(bytes_of(bytes) + i, bytes.size() - i);
    if (!next.valid) return false;
    i += next.length;
  }
  return true;
}

// The order of the tests matters: a UTF-16 mark settles the encoding at once, then the zero bytes
// are looked at, and only then UTF-8. ASCII text in UTF-16 without a mark is also valid UTF-8,
// NULs included, so the zero bytes have to be tried first.
SessionFormat session_format(std::string_view bytes, bool crlf) {
  SessionFormat format;
  std::optional<bool> big_endian;
  if (bytes.substr(0, kBomLe.size()) == kBomLe || bytes.substr(0, kBomBe.size()) == kBomBe) {
    format.bom = true;
    big_endian = bytes[0] == kBomBe[0];
  } else {
    big_endian = unmarked_utf16(bytes);
  }
  if (big_endian) {
    format.encoding = *big_endian ? SessionEncoding::utf16be : SessionEncoding::utf16le;
    const std::size_t start = format.bom ? 2 : 0;
    format.crlf = crlf;
    // Whole units are compared, as a 0A byte can be half of another character. Only the first LF
    // counts; with none, the caller's `crlf` stands.
    for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
      if (unit_at(bytes, i, *big_endian) != u'\n') continue;
      // The check against start keeps the look back from reading the byte order mark, or before
      // the bytes, when the first line is empty.
      format.crlf = i > start && unit_at(bytes, i - 2, *big_endian) == u'\r';
      break;
    }
    return format;
  }
  format.bom = bytes.substr(0, kBom.size()) == kBom;
  // Plain ASCII stays with the console's encoding. The UTF-8 mark is itself not ASCII, so a file
  // of that mark and ASCII text counts as UTF-8.
  if (!ascii_only(bytes) && is_valid_utf8(bytes)) format.encoding = SessionEncoding::utf8;
  const std::size_t lf = bytes.find('\n');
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

std::u16string utf16_text(std::string_view bytes, bool big_endian) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) text += unit_at(bytes, i, big_endian);
  if (bytes.size() % 2 != 0) text += raw_byte(static_cast<unsigned char>(bytes.back()));
  return text;
}

std::string utf16_bytes(std::u16string_view text, bool big_endian) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

Lines split_lines(std::u16string_view text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u'\n', start);
    const std::size_t next = end == std::u16string_view::npos ? text.size() : end + 1;
    if (end == std::u16string_view::npos) end = text.size();
    // A CR is dropped only before an LF: "a\r\nb\r" gives "a" and "b\r", since the last line has
    // no LF after it.
    if (end > start && text[end - 1] == u'\r' && end < text.size()) --end;
    lines.emplace_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}

// When no line end is found, `next` equals `end`; otherwise it is greater, even for an empty line.
// FileLines::line_at relies on this to tell a finished line from one that may go on in the next
// block.
LineSpan line_from(std::string_view bytes, std::size_t start, const SessionFormat& format) {
  const bool utf16 =
      format.encoding == SessionEncoding::utf16le || format.encoding == SessionEncoding::utf16be;
  if (!utf16) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    if (end > start && end < bytes.size() && bytes[end - 1] == '\r') --end;
    return {start, end, next};
  }
  const bool big_endian = format.encoding == SessionEncoding::utf16be;
  // The line end LF as the encoding holds it; a UTF-16 line end starts on a unit.
  const std::string_view lf =
      big_endian ? std::string_view("\0\n", 2) : std::string_view("\n\0", 2);
  // The lengths are spelled out because a view made from the literal alone would stop at its NUL.
  const std::string_view cr =
      big_endian ? std::string_view("\0\r", 2) : std::string_view("\r\0", 2);
  // A match can straddle two units: in big endian, U+3000 and U+0A41 are 30 00 0A 41, with the
  // bytes of an LF at offset 1. Such odd distances from start are passed over, which needs start
  // itself to be on a unit.
  std::size_t end = bytes.find(lf, start);
  while (end != std::string_view::npos && (end - start) % 2 != 0) end = bytes.find(lf, end + 1);
  const std::size_t next = end == std::string_view::npos ? bytes.size() : end + lf.size();
  if (end == std::string_view::npos) end = bytes.size();
  if (end - start >= 2 && end < bytes.size() && bytes.substr(end - 2, 2) == cr) end -= 2;
  return {start, end, next};
}

bool starts_with_prompt(std::string_view line, SessionEncoding encoding) {
  switch (encoding) {
    case SessionEncoding::utf16le:
      return line.size() >= 2 && line[0] == '>' && line[1] == '\0';
    case SessionEncoding::utf16be:
      return line.size() >= 2 && line[0] == '\0' && line[1] == '>';
    case SessionEncoding::utf8:
      // The byte order mark that a UTF-8 line may carry is no text.
      if (line.substr(0, kBom.size()) == kBom) line.remove_prefix(kBom.size());
      break;
    case SessionEncoding::console:
    case SessionEncoding::cp932:
      break;
  }
  return !line.empty() && line.front() == '>';
}

bool session_lines(std::string_view bytes, const SessionFormat& format,
                   const std::function<std::u16string(std::string_view)>& decode, Lines& lines) {
  const bool utf16 =
      format.encoding == SessionEncoding::utf16le || format.encoding == SessionEncoding::utf16be;
  const bool big_endian = format.encoding == SessionEncoding::utf16be;
  for (std::size_t start = 0; start < bytes.size();) {
    const LineSpan span = line_from(bytes, start, format);
    // Tested before decoding, so an overlong line costs no text. The lines before it are already
    // in `lines` when this returns false.
    if (span.end - span.begin > kMaxLineBytes) return false;
    const std::string_view line = bytes.substr(span.begin, span.end - span.begin);
    lines.push_back(utf16 ? utf16_text(line, big_endian) : decode(line));
    start = span.next;
  }
  return true;
}

std::u16string escaped_line(std::u16string_view raw) {
  bool escape = ends_with(raw, kEscMark);
  if (!escape && printable_ascii(raw)) return std::u16string(raw);  // most lines
  for (std::size_t i = 0; i < raw.size() && !escape; ++i) escape = needs_escape(raw, i);
  if (!escape) return std::u16string(raw);
  // As an example, a\b followed by the escape character 1B is stored as a\\b\x1b and then the
  // mark. Tabs and surrogate pairs go through unchanged.
  std::u16string out;
  out.reserve(raw.size() + kEscMark.size() + 8);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char16_t c = raw[i];
    if (c == u'\\') {
      out += u"\\\\";
    } else if (is_raw_byte(raw, i)) {
      append_byte_escape(static_cast<unsigned char>(c - 0xDC00), out);
    } else if (needs_escape(raw, i)) {
      // A C1 control as its UTF-8 bytes, so that \x80 and up stay raw bytes.
      if (c >= 0x80) append_byte_escape(0xC2, out);
      // For U+0085 this writes \xc2\x85: from 0x80 to 0xBF the second UTF-8 byte equals the
      // character's own value, so only the C2 has to be put before it.
      append_byte_escape(static_cast<unsigned char>(c), out);
    } else {
      out += c;
    }
  }
  out += kEscMark;
  return out;
}

std::u16string escaped_line(std::u16string&& raw) {
  // Only printable ASCII keeps its storage here; other lines go through the full test and come
  // back as a new string.
  if (!ends_with(raw, kEscMark) && printable_ascii(std::u16string_view(raw))) return std::move(raw);
  return escaped_line(std::u16string_view(raw));
}

std::u16string raw_line(std::u16string_view stored) {
  if (!ends_with(stored, kEscMark)) return std::u16string(stored);
  stored.remove_suffix(kEscMark.size());
  std::u16string raw;
  raw.reserve(stored.size());
  std::string bytes;  // a run of \xNN, decoded together
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // Both digits must be there, in either case; otherwise the backslash is taken as an ordinary
    // character.
    const bool hex = stored[i] == u'\\' && i + 3 < stored.size() && stored[i + 1] == u'x' &&
                     hex_value(stored[i + 2]) >= 0 && hex_value(stored[i + 3]) >= 0;
    if (hex) {
      bytes += static_cast<char>(hex_value(stored[i + 2]) << 4 | hex_value(stored[i + 3]));
      i += 3;
      continue;
    }
    // The bytes gathered so far go out before this character, to keep the order. They are gathered
    // because \xe3\x81\x82 is one character together but three raw bytes if each is decoded by
    // itself.
    append_bytes(bytes, raw);
    bytes.clear();
    // Skipping to the second backslash leaves what follows as plain text: \\x41 gives \x41, not A.
    if (stored[i] == u'\\' && i + 1 < stored.size() && stored[i + 1] == u'\\') ++i;
    raw += stored[i];
  }
  append_bytes(bytes, raw);
  return raw;
}

std::u16string canonical_line(std::u16string_view stored) {
  // Going through the raw text evens out spellings: \x1B becomes \x1b, and a line stored as \x41
  // with the mark becomes a plain A without it.
  return ends_with(stored, kEscMark) ? escaped_line(raw_line(stored)) : std::u16string(stored);
}

FileLines::FileLines(const std::filesystem::path& path, const SessionFormat& format,
                     std::size_t start)
    : file_(open_file(path, "rb")), format_(format), next_(start) {
  if (file_ && start > 0 && std::fseek(file_.get(), static_cast<long>(start), SEEK_SET) != 0)
    file_.reset();
  // Offsets count from the start of the file, not from `start`, so the empty buffer begins at that
  // offset.
  base_ = kept_ = start;
}

FileLines::FileLines(std::string bytes, const SessionFormat& format)
    : format_(format), buffer_(std::move(bytes)) {
  held_ = buffer_.size();
}

bool FileLines::read_more() {
  if (!file_) return false;
  // What is let go goes once it is as much as what is kept, so that each
  // byte moves a bounded number of times.
  const std::size_t dropped = kept_ - base_;
  // With 100 bytes held, 60 let go are dropped by moving 40, while 40 let go stay for now. The
  // subtraction needs kept_ to be no further than the bytes held, or it wraps round.
  if (dropped > 0 && dropped >= held_ - dropped) {
    std::memmove(buffer_.data(), buffer_.data() + dropped, held_ - dropped);
    held_ -= dropped;
    base_ = kept_;
  }
  // As much again as is wanted, so that a long line is searched a bounded
  // number of times.
  const std::size_t block = std::max<std::size_t>(std::size_t{1} << 16, held_ - (kept_ - base_));
  // The buffer never shrinks, so its size says nothing about how much of it is filled; held_ does.
  if (buffer_.size() < held_ + block) buffer_.resize(held_ + block);
  const std::size_t got = std::fread(buffer_.data() + held_, 1, block, file_.get());
  held_ += got;
  // Closing the file is how the end is remembered, and a read error that yields nothing counts as
  // the end too. A short read does not.
  if (got == 0) file_.reset();
  return got > 0;
}

bool FileLines::line_at(std::size_t at, LineSpan& span) {
  for (;;) {
    // Worked out again in each round, because read_more may move the buffer and change base_.
    const std::size_t from = at - base_;
    if (from < held_) {
      span = line_from(std::string_view(buffer_.data(), held_), from, format_);
      // A line with no line end yet may go on in what is not read.
      if (span.next > span.end || !file_) {
        span = {span.begin + base_, span.end + base_, span.next + base_};
        return true;
      }
    } else if (!file_) {
      return false;
    }
    read_more();
  }
}

std::string_view FileLines::bytes_of(const LineSpan& span) const {
  return std::string_view(buffer_.data() + (span.begin - base_), span.end - span.begin);
}

void FileLines::let_go(std::size_t at) { kept_ = std::max(kept_, at); }

bool FileLines::next(std::string_view& line) {
  // The line handed out last is let go only now, which is why its view holds until this call.
  let_go(next_);
  LineSpan span{};
  if (!line_at(next_, span)) return false;
  line = bytes_of(span);
  next_ = span.next;
  return true;
}

Replay::Replay(FileLines lines, Decode decode, std::size_t start)
    : lines_(std::move(lines)), decode_(std::move(decode)) {
  cursor_ = probe_ = place_at(0, start);
  recorded_ = !cursor_.ended && text_of(cursor_) == kBanner;
}

namespace {

SessionFormat utf16le() {
  SessionFormat format;
  format.encoding = SessionEncoding::utf16le;
  return format;
}

// The lines as UTF-16, which holds any text as it is.
std::string utf16_lines(const Lines& lines) {
  std::string bytes;
  for (const std::u16string& line : lines) bytes += utf16_bytes(line + u"\n", false);
  return bytes;
}

}  // namespace

Replay::Replay(const Lines& lines) : lines_(utf16_lines(lines), utf16le()) {
  cursor_ = probe_ = place_at(0, 0);
  recorded_ = !cursor_.ended && text_of(cursor_) == kBanner;
}

Replay::Place Replay::place_at(std::size_t line, std::size_t at) {
  Place place{line, {at, at, at}, false};
  // At the end, line_at leaves the span untouched, so it stays empty at `at`. Replay::next can
  // therefore let go up to the cursor without asking whether it has ended.
  place.ended = !lines_.line_at(at, place.span);
  return place;
}

std::u16string Replay::text_of(const Place& place) const {
  const std::string_view line = lines_.bytes_of(place.span);
  if (!decode_) return utf16_text(line, false);
  return decode_(line);
}

bool Replay::is_prompt(const Place& place) const {
  return !place.ended && starts_with_prompt(lines_.bytes_of(place.span), lines_.format().encoding);
}

// Searches from the cursor without moving it. The test on bytes comes first, so only lines
// starting with ">" are decoded. Of "> trace", ">>run" and ">hello" it takes the third; a ">"
// alone is taken as well, and next() then decides whether the input ends there.
Replay::Place Replay::find_prompt() {
  Place place = cursor_;
  for (; !place.ended; place = after(place)) {
    if (!is_prompt(place)) continue;
    const std::u16string line = text_of(place);
    if (!starts_with(line, u"> ") && !starts_with(line, u">>")) break;
  }
  return place;
}

bool Replay::next(std::size_t at, std::u16string& typed) {
  bool in_step = false;
  // If the output has fewer lines than the file up to the cursor, the two are out of step and the
  // line is searched for instead.
  if (at >= cursor_.line) {
    // Output lines only grow in number: the probe only walks forward.
    if (probe_.line < cursor_.line || probe_.line > at) probe_ = cursor_;
    while (probe_.line < at && !probe_.ended) probe_ = after(probe_);
    // In step, any line starting with ">" is accepted, also "> " and ">>", which find_prompt would
    // pass over.
    in_step = probe_.line == at && is_prompt(probe_);
  }
  const Place i = in_step ? probe_ : find_prompt();
  if (i.ended) return false;
  const std::u16string line = text_of(i);
  // The line is already decoded into its own string, as this step may read more and move the
  // buffer. The probe may now lie behind the cursor; the next call sets it forward before using
  // it.
  cursor_ = after(i);
  lines_.let_go(cursor_.span.begin);
  // An empty line typed prints nothing, so the next prompt follows at once.
  if (line == u">" && !is_prompt(cursor_)) {
    ended_interrupted_ = recorded_ && cursor_.ended;
    return false;
  }
  // The whole line is unescaped before its ">" is cut off, because the mark at its end covers all
  // of it.
  typed = ends_with(line, kEscMark) ? raw_line(line).substr(1) : line.substr(1);
  return true;
}

bool looks_like_session(const Lines& lines) {
  // The banner may come after other lines here, while Replay counts a file as recorded only if the
  // banner is its first line. Prompts before the banner do not count.
  const auto banner = std::find(lines.begin(), lines.end(), kBanner);
  return banner != lines.end() && std::any_of(banner, lines.end(), [](const std::u16string& line) {
           return starts_with(line, u">");
         });
}

std::u16string startup_load_line(std::u16string_view first, std::u16string_view second) {
  if (first != kBanner || !starts_with(second, u"shiori: ")) return u"";
  // The "shiori: " prefix stays in the result, so a match is never empty and cannot be mistaken
  // for the other case.
  return std::u16string(second);
}
