// The trace view: bytes shown in the charset they crossed in, with what is
// no character made visible, and one exchange as the lines a person reads.
#include "app/trace.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::u16string>;
constexpr Charset kUtf8 = Charset::utf8;
constexpr Charset kSjis = Charset::shift_jis;

TEST(Trace, VisibleTextInEachCharset) {
  const struct {
    std::string bytes;
    Charset charset;
    std::u16string shown;
  } cases[] = {
      {"Value: abc", kUtf8, u"Value: abc"},
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", kUtf8, u"日本語"},
      {"\xF0\x9F\x98\x80", kUtf8, u"\U0001F600"},
      // Script escapes are the module's text: backslashes stay as they are.
      {"\\h\\s[0]", kUtf8, u"\\h\\s[0]"},
      {"a\x01z\tc\x7F", kUtf8, u"a\\x01z\\x09c\\x7F"},
      {"a\0b"s, kUtf8, u"a\\x00b"},
      {"\r.\n", kUtf8, u"\\x0D.\\x0A"},
      {"\xC2\x85", kUtf8, u"\\xC2\\x85"},                    // a C1 control
      {"\xFFz", kUtf8, u"\\xFFz"},                           // no UTF-8 byte
      {"\xE6\x97z", kUtf8, u"\\xE6\\x97z"},                  // cut short
      {"\xE6\x97", kUtf8, u"\\xE6\\x97"},                    // cut short by the end
      {"\xC0\xAF", kUtf8, u"\\xC0\\xAF"},                    // overlong
      {"\xED\xA0\x80", kUtf8, u"\\xED\\xA0\\x80"},           // a surrogate
      {"\xF4\x90\x80\x80", kUtf8, u"\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
      {"\x93\xFA\x96\x7B\x8C\xEA", kSjis, u"日本語"},
      {"\xB1\xB2", kSjis, u"ｱｲ"},
      {"\x81\x45", kSjis, u"・"},
      {"\x1B[0m", kSjis, u"\\x1B[0m"},
      {"\x85\x40", kSjis, u"\\x85\\x40"},  // a pair the code page leaves unmapped
      {"\x81 ", kSjis, u"\\x81 "},         // a lead byte without its trail
      {"\x93", kSjis, u"\\x93"},
      {"\x80\xA0\xFD\xFE\xFF", kSjis, u"\\x80\\xA0\\xFD\\xFE\\xFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(visible_text(c.bytes, c.charset), c.shown);
  }
}

ShioriExchange make_exchange(std::string_view request, std::string_view response) {
  return {request,  Charset::shift_jis, false, static_cast<long>(response.size()),
          response, Charset::utf8,      42};
}

TEST(Trace, OneExchange) {
  const std::string request = "GET SHIORI/3.0\r\nID: \x93\xFA\r\n\r\n";
  const std::string answer = "SHIORI/3.0 200 OK\r\nValue: \xE6\x97\xA5\0!\r\n\r\n"s;
  const Lines request_lines = {u"> GET SHIORI/3.0", u"> ID: 日", u"> "};
  auto with = [&](Lines tail) {
    Lines lines = request_lines;
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
  };

  ShioriExchange sound = make_exchange(request, answer);
  ShioriExchange unended = make_exchange(request, "SHIORI/3.0 200 OK\r\nCharset: UTF-8");
  ShioriExchange empty = make_exchange(request, "");
  ShioriExchange null_block = make_exchange(request, "");
  null_block.response_null = true;
  null_block.response_length = 10;
  ShioriExchange negative = make_exchange(request, "");
  negative.response_length = -5;

  const struct {
    const char* name;
    const ShioriExchange& exchange;
    Lines lines;
  } cases[] = {
      {"sound", sound,
       with({u"< SHIORI/3.0 200 OK", u"< Value: 日\\x00!", u"< ", u"= 42 us, 35 bytes"})},
      {"unended", unended,
       with({u"< SHIORI/3.0 200 OK", u"< Charset: UTF-8 (no CR LF)", u"= 42 us, 33 bytes"})},
      {"empty", empty, with({u"= 42 us, 0 bytes"})},
      {"null block", null_block, with({u"= 42 us, no response block (length 10)"})},
      {"negative length", negative, with({u"= 42 us, negative length -5, not read"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(trace_lines(c.exchange), c.lines);
  }
}

}  // namespace
