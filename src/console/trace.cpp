#include "console/trace.h"

#include "console/console_main.h"
#include "encoding/encoding.h"

namespace {

constexpr char16_t kUtf8[] = u"UTF-8";
constexpr char16_t kSjisStandIn = 0x30FB;      // what the code page gives for an unmapped pair
constexpr char kSjisMiddleDot[] = "\x81\x45";  // the one pair that really is U+30FB

bool in_range(unsigned char b, unsigned char low, unsigned char high) {
  return b >= low && b <= high;
}

void append_escaped(std::string_view bytes, std::u16string& out) {
  constexpr char16_t kHex[] = u"0123456789ABCDEF";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += u"\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
}

bool is_control(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

void append_code(char32_t code, std::u16string& out) {
  if (code < 0x10000) {
    out += static_cast<char16_t>(code);
  } else {
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  }
}

// The character at the start of some bytes: how many bytes it takes, and
// whether they make a character (code) or are shown as bytes.
struct Sequence {
  std::size_t length;
  bool valid;
  char32_t code;
};
constexpr Sequence kOneBadByte{1, false, 0};

// The well-formed UTF-8 sequence at the start of `s`; overlong forms and
// surrogates are none, and a bad sequence is shown a byte at a time.
Sequence utf8_sequence(std::string_view s) {
  char32_t code = 0;
  const auto b = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (b < 0x80) {
    return {1, true, b};
  } else if (in_range(b, 0xC2, 0xDF)) {
    length = 2;
    code = b & 0x1F;
  } else if (in_range(b, 0xE0, 0xEF)) {
    length = 3;
    code = b & 0x0F;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (in_range(b, 0xF0, 0xF4)) {
    length = 4;
    code = b & 0x07;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return kOneBadByte;
  }
  if (s.size() < length) return kOneBadByte;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[k]);
    if (!in_range(next, k == 1 ? low : 0x80, k == 1 ? high : 0xBF)) return kOneBadByte;
    code = code << 6 | (next & 0x3F);
  }
  return {length, true, code};
}

// The Shift_JIS character at the start of `s`. Pairs go through the code
// page; a pair it leaves unmapped is shown as its two bytes, a lead byte
// without a trail alone.
Sequence sjis_sequence(std::string_view s) {
  const auto b = static_cast<unsigned char>(s[0]);
  if (b < 0x80) return {1, true, b};
  if (in_range(b, 0xA1, 0xDF)) return {1, true, 0xFF61u + (b - 0xA1)};  // half-width katakana
  const bool lead = in_range(b, 0x81, 0x9F) || in_range(b, 0xE0, 0xFC);
  if (!lead || s.size() < 2) return kOneBadByte;
  const auto trail = static_cast<unsigned char>(s[1]);
  if (!in_range(trail, 0x40, 0xFC) || trail == 0x7F) return kOneBadByte;
  const char pair[3] = {s[0], s[1], '\0'};
  const std::u16string wide = sjis_to_utf16(pair);
  const bool mapped =
      wide.size() == 1 && (wide[0] != kSjisStandIn || pair == std::string_view(kSjisMiddleDot));
  return {2, mapped, mapped ? char32_t{wide[0]} : 0};
}

void append_line(char16_t direction, std::string_view bytes, bool utf8, bool ended,
                 std::vector<std::u16string>& lines) {
  std::u16string line{direction, u' '};
  line += visible_text(bytes, utf8);
  if (!ended) line += u" (no CR LF)";
  lines.push_back(std::move(line));
}

// One line per CR LF; what follows the last one is a line without its end.
void append_text(char16_t direction, std::string_view bytes, bool utf8,
                 std::vector<std::u16string>& lines) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string_view::npos) {
      append_line(direction, bytes.substr(start), utf8, false, lines);
      return;
    }
    append_line(direction, bytes.substr(start, end - start), utf8, true, lines);
    start = end + 2;
  }
}

std::u16string decimal(long long n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string summary(const ShioriExchange& e) {
  std::u16string line = u"= " + decimal(e.microseconds) + u" us, ";
  if (e.response_null)
    return line + u"no response block (length " + decimal(e.response_length) + u")";
  if (e.response_length < 0)
    return line + u"negative length " + decimal(e.response_length) + u", not read";
  return line + decimal(e.response_length) + u" bytes";
}

void print_exchange(const ShioriExchange& exchange) {
  for (const std::u16string& line : trace_lines(exchange)) print_line(line);
}

}  // namespace

std::u16string visible_text(std::string_view bytes, bool utf8) {
  std::u16string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const Sequence next = utf8 ? utf8_sequence(bytes) : sjis_sequence(bytes);
    if (next.valid && !is_control(next.code)) {
      append_code(next.code, out);
    } else {
      append_escaped(bytes.substr(0, next.length), out);
    }
    bytes.remove_prefix(next.length);
  }
  return out;
}

std::vector<std::u16string> trace_lines(const ShioriExchange& e) {
  std::vector<std::u16string> lines;
  append_text(u'>', e.request, e.request_charset == kUtf8, lines);
  append_text(u'<', e.response, e.response_charset == kUtf8, lines);
  lines.push_back(summary(e));
  return lines;
}

void set_trace(CShiori& host, bool on) {
  host.set_observer(on ? print_exchange : ShioriObserver());
}
