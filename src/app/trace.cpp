#include "app/trace.h"

#include "console/terminal.h"
#include "encoding/encoding.h"
#include "text/text.h"
#include "text/utf8.h"

namespace {

bool g_trace = false;  // only the main thread turns it on or off

constexpr char16_t kSjisStandIn = 0x30FB;      // what the code page gives for an unmapped pair
constexpr char kSjisMiddleDot[] = "\x81\x45";  // the one pair that really is U+30FB

bool in_range(unsigned char b, unsigned char low, unsigned char high) {
  return b >= low && b <= high;
}

// A character, or bytes to show escaped, at the start of some bytes. A bad
// UTF-8 sequence is escaped whole, which is byte by byte.
using Sequence = Utf8Sequence;
constexpr Sequence kOneBadByte{1, false, 0};

Sequence utf8_sequence(std::string_view s) {
  return next_utf8(reinterpret_cast<const unsigned char*>(s.data()), s.size());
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

void print_exchange(const ShioriExchange& exchange) {
  for (const std::u16string& line : trace_lines(exchange)) print_line(line);
}

}  // namespace

void append_trace_lines(char16_t direction, std::string_view bytes, Charset charset,
                        std::vector<std::u16string>& lines) {
  for_each_crlf_line(bytes, [&](std::string_view text, bool ended) {
    std::u16string line{direction, u' '};
    line += visible_text(text, charset);
    if (!ended) line += widen(kNoLineEnd);
    lines.push_back(std::move(line));
  });
}

std::u16string trace_summary(const ShioriExchange& e) {
  std::u16string line = u"= " + decimal(e.microseconds) + u" us, ";
  if (e.response_null)
    return line + u"no response block (length " + decimal(e.response_length) + u")";
  if (e.response_length < 0)
    return line + u"negative length " + decimal(e.response_length) + u", not read";
  return line + decimal(e.response_length) + u" bytes";
}

std::u16string visible_text(std::string_view bytes, Charset charset) {
  std::u16string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const Sequence next = charset == Charset::utf8 ? utf8_sequence(bytes) : sjis_sequence(bytes);
    if (next.valid && !is_control(next.code)) {
      put_utf16(next.code, [&out](char16_t u) { out += u; });
    } else {
      append_hex_escaped(bytes.substr(0, next.length), out);
    }
    bytes.remove_prefix(next.length);
  }
  return out;
}

std::vector<std::u16string> trace_lines(const ShioriExchange& e) {
  std::vector<std::u16string> lines;
  append_trace_lines(u'>', e.request, e.request_charset, lines);
  append_trace_lines(u'<', e.response, e.response_charset, lines);
  lines.push_back(trace_summary(e));
  return lines;
}

void set_trace(CShiori& host, bool on) {
  g_trace = on;
  host.set_observer(on ? print_exchange : ShioriObserver());
}

bool trace_enabled() { return g_trace; }
