// The converters against texts written out in all three forms. Bytes are hex
// escapes so that g++ and mingw read them alike. The shared rows hold on
// Windows with code page 932 and on our POSIX shim; rows for characters that
// Windows maps best-fit are left out.
#include "encoding/encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#ifndef _WIN32
#include <cerrno>

#include "text/iconv_posix.h"
#endif

namespace {

using namespace std::string_literals;

// Which conversions a row checks.
enum : unsigned {
  kFromSjis = 1,     // sjis_to_utf16(sjis) == wide
  kToSjis = 2,       // utf16_to_sjis(wide) == sjis
  kFromUtf8 = 4,     // utf8_to_utf16(utf8) == wide
  kToUtf8 = 8,       // utf16_to_utf8(wide) == utf8
  kUtf8ToSjis = 16,  // utf8_to_sjis(utf8) == sjis
  kAll = 31,
  kLossySjis = kAll & ~kFromSjis,  // "-" does not come back as the character
};

template <typename Char>
std::basic_string<Char> ascii() {
  std::basic_string<Char> all;
  for (int c = 1; c < 0x80; ++c) all += static_cast<Char>(c);
  return all;
}

struct Text {
  const char* what;
  std::u16string wide;
  std::string sjis;
  std::string utf8;
  unsigned checks;
};

const Text kTexts[] = {
    {"empty", u"", "", "", kAll},
    {"ASCII with backslash and tilde", u"a\\~", "a\\~", "a\\~", kAll},
    {"second bytes 0x5C", u"\u8868\u30BD\\", "\x95\x5C\x83\x5C\\", "\xE8\xA1\xA8\xE3\x82\xBD\\",
     kAll},
    {"half-width katakana and hiragana", u"\uFF71\u3042", "\xB1\x82\xA0",
     "\xEF\xBD\xB1\xE3\x81\x82", kAll},
    // Input is read up to its first NUL, so each result stops there too.
    {"NUL inside", u"ab\0cd"s, "ab\0cd"s, "ab\0cd"s, kAll},
    {"Hangul, which CP932 lacks",
     u"a\uAC00"
     u"b",
     "a-b",
     "a\xEA\xB0\x80"
     "b",
     kLossySjis},
    {"outside the BMP: each surrogate becomes a default", u"x\U0001F600y", "x--y",
     "x\xF0\x9F\x98\x80y", kLossySjis},
    {"byte-order mark kept",
     u"\uFEFF"
     u"a",
     "",
     "\xEF\xBB\xBF"
     "a",
     kFromUtf8 | kToUtf8},
    {"invalid UTF-8 byte",
     u"a\uFFFD"
     u"b",
     "",
     "a\xFF"
     "b",
     kFromUtf8},
    {"lone surrogate",
     u"a\xD800"
     u"b",
     "a-b",
     "a\xEF\xBF\xBD"
     "b",
     kToUtf8 | kToSjis},
    // ASCII is taken by itself, without the tables, so every code is checked.
    {"every ASCII code", ascii<char16_t>(), ascii<char>(), ascii<char>(), kAll},
    {"ASCII around double bytes", u"A\u3042~\u8868\\", "A\x82\xA0~\x95\x5C\\",
     "A\xE3\x81\x82~\xE8\xA1\xA8\\", kAll},
#ifndef _WIN32
    // The POSIX shim's own substitutes; Windows versions differ in these.
    {"single bytes that only Windows' table maps", u"\u0080\uF8F0\uF8F3", "\x80\xA0\xFF", "",
     kFromSjis | kToSjis},
    {"CP932 lead byte before a line end", u"\u30FB\na", "\x81\na", "", kFromSjis},
    {"CP932 lead byte at the end", u"a\u30FB", "a\x82", "", kFromSjis},
    {"UTF-8 sequence cut short",
     u"\uFFFD"
     u"a\uFFFD",
     "",
     "\xE3\x81"
     "a\xE3",
     kFromUtf8},
    {"UTF-8 encoded surrogate", u"\uFFFD\uFFFD\uFFFD", "", "\xED\xA0\x80", kFromUtf8},
    {"UTF-8 overlong slash", u"\uFFFD\uFFFD", "", "\xC0\xAF", kFromUtf8},
#endif
};

template <typename String>
String up_to_nul(const String& s) {
  return s.substr(0, s.find(typename String::value_type{}));
}

// Each text alone and amid ASCII runs long enough for the block-wise paths
// that copy ASCII, which must give what the unit-wise ones gave.
TEST(Converters, ConvertTheSameTextInEveryForm) {
  for (const std::size_t pad : {0, 7, 33, 70}) {
    std::string bytes;
    for (std::size_t i = 0; i < pad; ++i) bytes += static_cast<char>('!' + i % 90);
    const std::u16string wide_pad(bytes.begin(), bytes.end());
    for (const Text& t : kTexts) {
      SCOPED_TRACE(std::string(t.what) + ", " + std::to_string(pad) + " ASCII around");
      const std::u16string wide = wide_pad + t.wide + wide_pad;
      const std::string sjis = bytes + t.sjis + bytes;
      const std::string utf8 = bytes + t.utf8 + bytes;
      if (t.checks & kFromSjis) {
        EXPECT_EQ(sjis_to_utf16(sjis.c_str()), up_to_nul(wide));
      }
      if (t.checks & kToSjis) {
        EXPECT_EQ(utf16_to_sjis(wide.c_str()), up_to_nul(sjis));
      }
      if (t.checks & kFromUtf8) {
        EXPECT_EQ(utf8_to_utf16(utf8.c_str()), up_to_nul(wide));
      }
      if (t.checks & kToUtf8) {
        EXPECT_EQ(utf16_to_utf8(wide.c_str()), up_to_nul(utf8));
      }
      if (t.checks & kUtf8ToSjis) {
        EXPECT_EQ(utf8_to_sjis(utf8.c_str()), up_to_nul(sjis));
      }
    }
  }
}

TEST(Converters, GiveEmptyForNullInput) {
  EXPECT_EQ(sjis_to_utf16(nullptr), u"");
  EXPECT_EQ(utf16_to_sjis(nullptr), "");
  EXPECT_EQ(utf8_to_utf16(nullptr), u"");
  EXPECT_EQ(utf16_to_utf8(nullptr), "");
  EXPECT_EQ(utf8_to_sjis(nullptr), "");
}

// The answers of the two platform calls that the converters rely on.
// What --charset and the charset command take.
TEST(CharsetCalled, KnowsTheTwoNamesInAnyCase) {
  const struct {
    std::u16string_view name;
    bool known;
    Charset charset;
  } cases[] = {{u"UTF-8", true, Charset::utf8},          {u"utf-8", true, Charset::utf8},
               {u"Shift_JIS", true, Charset::shift_jis}, {u"SHIFT_JIS", true, Charset::shift_jis},
               {u"UTF8", false, Charset::shift_jis},     {u"EUC-JP", false, Charset::shift_jis},
               {u"", false, Charset::shift_jis},         {u"UTF-8 ", false, Charset::shift_jis}};
  for (const auto& c : cases) {
    Charset charset = c.known ? (c.charset == Charset::utf8 ? Charset::shift_jis : Charset::utf8)
                              : Charset::shift_jis;
    EXPECT_EQ(charset_called(c.name, charset), c.known);
    if (c.known) {
      EXPECT_EQ(charset, c.charset);
    }
  }
}

TEST(CodePageCalls, AnswerSizesAsWindowsDoes) {
  struct ToWide {
    const char* what;
    UINT code_page;
    const char* in;
    int length;
    int out_size;
    int answer;
  };
  const ToWide to_wide[] = {
      {"sizing counts the NUL", CP_UTF8, "abc", -1, 0, 4},
      {"an explicit length brings no NUL", CP_UTF8, "abc", 3, 0, 3},
      {"a double-byte character is one unit", CP_ACP, "\x95\x5C", -1, 0, 2},
      {"a four-byte sequence is two units", CP_UTF8, "\xF0\x9F\x98\x80", -1, 0, 3},
      {"an output just large enough", CP_UTF8, "abc", -1, 4, 4},
      {"an output too small", CP_UTF8, "abc", -1, 3, 0},
      {"a length of 0", CP_UTF8, "abc", 0, 0, 0},
      {"a null input", CP_UTF8, nullptr, -1, 0, 0},
  };
  for (const ToWide& c : to_wide) {
    SCOPED_TRACE(c.what);
    WCHAR out[8] = {};
    EXPECT_EQ(
        MultiByteToWideChar(c.code_page, 0, c.in, c.length, c.out_size ? out : nullptr, c.out_size),
        c.answer);
  }

  struct ToBytes {
    const char* what;
    UINT code_page;
    const char16_t* in;
    int out_size;
    const char* default_char;
    int answer;
  };
  const ToBytes to_bytes[] = {
      {"sizing counts the NUL", CP_ACP, u"\u8868a", 0, nullptr, 4},
      {"UTF-8 sizing", CP_UTF8, u"\u8868", 0, nullptr, 4},
      {"a double-byte character that does not fit whole", CP_ACP, u"\u8868", 2, "-", 0},
      {"a null input", CP_ACP, nullptr, 0, nullptr, 0},
  };
  for (const ToBytes& c : to_bytes) {
    SCOPED_TRACE(c.what);
    char out[8] = {};
    EXPECT_EQ(WideCharToMultiByte(c.code_page, 0, reinterpret_cast<LPCWSTR>(c.in), -1,
                                  c.out_size ? out : nullptr, c.out_size, c.default_char, nullptr),
              c.answer);
  }
}

#ifndef _WIN32
// The CP932 tables are made at build time; every code converts as glibc's
// iconv converts it, which is how they were once made at run time.
TEST(CodePageCalls, ConvertEveryCp932CodeAsIconvDoes) {
  Iconv to_utf16("UTF-16LE", "CP932");
  Iconv from_utf16("CP932", "UTF-16LE");
  ASSERT_TRUE(to_utf16.ok() && from_utf16.ok());
  // Windows maps these single bytes and iconv does not ("single bytes that
  // only Windows' table maps" above).
  const std::u16string windows_units = u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3";
  const std::string windows_bytes = "\x80\xA0\xFD\xFE\xFF";
  int mismatches = 0;
  auto decoded = [](const char* bytes, int size) {
    WCHAR wide[4] = {};
    const int n = MultiByteToWideChar(CP_ACP, 0, bytes, size, wide, 4);
    return std::u16string(reinterpret_cast<const char16_t*>(wide), n > 0 ? n : 0);
  };
  auto by_iconv = [&to_utf16](const char* bytes, int size) {
    unsigned char out[8];
    const int n = to_utf16.convert(bytes, static_cast<std::size_t>(size),
                                   reinterpret_cast<char*>(out), sizeof out);
    return n == 2 ? std::u16string(1, static_cast<char16_t>(out[0] | out[1] << 8))
                  : std::u16string(u"\u30FB");
  };
  for (int lead = 0x80; lead < 0x100; ++lead) {
    const char one = static_cast<char>(lead);
    if (windows_bytes.find(one) != std::string::npos) continue;
    char probe[8];
    const bool is_lead = to_utf16.convert(&one, 1, probe, sizeof probe) < 0 && errno == EINVAL;
    if (!is_lead) {
      mismatches += decoded(&one, 1) != by_iconv(&one, 1);
      continue;
    }
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const char pair[2] = {one, static_cast<char>(trail)};
      mismatches += decoded(pair, 2) != by_iconv(pair, 2);
    }
  }
  for (int u = 0x80; u < 0x10000; ++u) {
    if ((u >= 0xD800 && u <= 0xDFFF) ||
        windows_units.find(static_cast<char16_t>(u)) != std::u16string::npos)
      continue;
    const WCHAR unit = static_cast<WCHAR>(u);
    char bytes[4] = {};
    const int n = WideCharToMultiByte(CP_ACP, 0, &unit, 1, bytes, 4, "-", nullptr);
    const char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    char out[4] = {};
    int m = from_utf16.convert(in, 2, out, sizeof out);
    if (m <= 0) {
      out[0] = '-';
      m = 1;
    }
    mismatches += std::string(bytes, n > 0 ? n : 0) != std::string(out, m);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(CodePageCalls, KnowOnlyCp932AndUtf8) {
  WCHAR wide[8] = {};
  char bytes[8] = {};
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, wide, 8), 0);
  EXPECT_EQ(WideCharToMultiByte(1252, 0, u"abc", -1, bytes, 8, nullptr, nullptr), 0);
}
#endif

}  // namespace
