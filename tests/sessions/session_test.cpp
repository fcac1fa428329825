// Session files: their format, their lines, and which lines are typed.
#include "sessions/session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sessions/pattern.h"

namespace {

// These table-driven tests pin how session files are read and replayed. Detection picks an
// encoding, byte order mark and line-end style, and splitting and decoding then turn the bytes
// into UTF-16 lines. Escaping lets control characters and undecodable bytes survive in those lines
// as text. The last tests feed the lines to Replay, which keeps its place between calls, so its
// prompts must be asked for in rising output order.
TEST(Session, FormatOfTheBytes) {
  using E = SessionEncoding;
  // The first line end decides crlf, so "a\r\nb\n" is CRLF despite its second line, and
  // default_crlf counts only when there is no line end. Plain ASCII is reported as console, not
  // utf8. Rows holding NULs pass an explicit length, because a bare literal would stop at the
  // first NUL. The marked "a\n" row is split in two because 'a' is a hex digit and would join the
  // \xBF escape.
  const struct {
    std::string bytes;
    bool default_crlf;
    E encoding;
    bool bom, crlf;
  } cases[] = {
      {"a\nb\n", true, E::console, false, false},
      {"a\r\nb\n", false, E::console, false, true},
      {"a", true, E::console, false, true},  // no line end: the default
      {"", false, E::console, false, false},
      {"\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88\n", false, E::utf8, false, false},  // UTF-8
      {"\x83\x65\x83\x58\x83\x67\r\n", false, E::console, false, true},          // Shift_JIS
      {"\xEF\xBB\xBF"
       "a\n",
       false, E::utf8, true, false},
      {"ok\n\xE3\x83\n", false, E::console, false, false},  // broken UTF-8 is not UTF-8
      {std::string("\xFF\xFE"
                   "a\0\r\0\n\0",
                   8),
       false, E::utf16le, true, true},
      {std::string("\xFE\xFF\0a\0\n", 6), true, E::utf16be, true, false},
      {std::string("a\0b\0\n\0", 6), true, E::utf16le, false, false},  // no mark, but clearly
      {std::string("\0a\0\r\0\n", 6), false, E::utf16be, false, true},
      {std::string("\xFF\xFE", 2), true, E::utf16le, true, true},
      {std::string("a\0b\n", 4), false, E::console, false, false},  // one NUL is no UTF-16
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const SessionFormat format = session_format(c.bytes, c.default_crlf);
    EXPECT_EQ(format.encoding, c.encoding);
    EXPECT_EQ(format.bom, c.bom);
    EXPECT_EQ(format.crlf, c.crlf);
  }
}

TEST(Session, LinesWithoutTheirEnds) {
  // A line end closes a line and does not open another: "\n" is one empty line, while empty text
  // has no lines. A \r is dropped only directly before \n; elsewhere it is content, even at the
  // very end.
  const struct {
    std::u16string text;
    Lines lines;
  } cases[] = {
      {u"", {}},
      {u"\n", {u""}},
      {u"a\r\nb\n", {u"a", u"b"}},
      {u"a\n\nb", {u"a", u"", u"b"}},
      {u"a\rb\n", {u"a\rb"}},
      {u"a\r", {u"a\r"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_lines(c.text), c.lines);
}

TEST(Session, Utf8BothWays) {
  // Decoding drops the leading mark, and U+1F600 becomes a surrogate pair; encoding joins the pair
  // into four bytes again and adds no mark.
  EXPECT_EQ(utf8_text("\xEF\xBB\xBF\xE6\x97\xA5\xF0\x9F\x98\x80x"), u"日\U0001F600x");
  EXPECT_EQ(utf8_bytes(u"日\U0001F600x"), "\xE6\x97\xA5\xF0\x9F\x98\x80x");
  // An unpaired surrogate has no UTF-8 form, so it is written as U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(utf8_bytes(std::u16string{u'a', 0xD800, u'b'}),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(Session, LinesOfUtf16BothWays) {
  // A line end is a whole unit: U+0A0D and U+0D0A are characters, not ends.
  const std::u16string text = u"日本\r\n\u0A0D\u0D0A\U0001F600\n\nlast";
  // U+0A0D is stored as 0D 0A in little-endian and U+0D0A as 0D 0A in big-endian, so a search for
  // line ends byte by byte would cut this line in one order or the other.
  const Lines lines{u"日本", u"\u0A0D\u0D0A\U0001F600", u"", u"last"};
  for (const bool big_endian : {false, true}) {
    SCOPED_TRACE(big_endian);
    const std::string bytes = utf16_bytes(text, big_endian);
    // The bytes carry no mark here, so the encoding is set by hand instead of being detected.
    SessionFormat format;
    format.encoding = big_endian ? SessionEncoding::utf16be : SessionEncoding::utf16le;
    Lines read;
    // UTF-16 lines need no decoder, hence the nullptr.
    ASSERT_TRUE(session_lines(bytes, format, nullptr, read));
    EXPECT_EQ(read, lines);
    const std::string marked = std::string(big_endian ? kBomBe : kBomLe) + bytes;
    EXPECT_EQ(session_format(marked, false).encoding, format.encoding);
  }
  // Two units give exactly four bytes, which also shows that no mark is written. U+3042 is 42 30
  // here and 30 42 in big-endian.
  EXPECT_EQ(utf16_bytes(u"a\u3042", false), std::string("a\0\x42\x30", 4));
  EXPECT_EQ(utf16_bytes(u"a\u3042", true), std::string("\0a\x30\x42", 4));
}

TEST(Session, LinesDecodedOneAtATime) {
  SessionFormat format;
  std::vector<std::string> seen;
  // Keeps a copy of what it was handed, then widens char by char, which is correct only because
  // the input is ASCII.
  const auto decode = [&seen](std::string_view line) {
    seen.emplace_back(line);
    return std::u16string(line.begin(), line.end());
  };
  Lines lines;
  // The \r of "a\r\n" is gone before decoding, but the one in "d\r" reaches the decoder because no
  // \n follows it.
  ASSERT_TRUE(session_lines("a\r\n\nb\rc\nd\r", format, decode, lines));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "", "b\rc", "d\r"}));
  EXPECT_EQ(lines, (Lines{u"a", u"", u"b\rc", u"d\r"}));
}

TEST(Session, ALineTooLongIsRefused) {
  std::string bytes = "short\n";
  // One byte over the limit. The pop_back below brings the line to exactly kMaxLineBytes, which
  // must still be accepted.
  bytes.append(kMaxLineBytes + 1, 'x');
  Lines lines;
  int decoded = 0;
  const auto decode = [&decoded](std::string_view) {
    ++decoded;
    return std::u16string();
  };
  EXPECT_FALSE(session_lines(bytes, SessionFormat{}, decode, lines));
  EXPECT_EQ(decoded, 1);  // the long line itself was never decoded
  bytes.pop_back();
  // "short" was already decoded in the refused call, so the second call is given an empty list.
  lines.clear();
  EXPECT_TRUE(session_lines(bytes, SessionFormat{}, decode, lines));
}

TEST(Session, EscapedLinesRoundTrip) {
  // The " (esc)" mark is added only when something needs it, and a tab or a lone backslash does
  // not. Once a line is marked, its backslashes are doubled so that they can't be read as escapes.
  // U+0085 is stored as its UTF-8 bytes C2 85.
  const struct {
    std::u16string raw, stored;
  } cases[] = {
      {u"plain\ttab \\ back", u"plain\ttab \\ back"},  // nothing to escape
      {u"\x1B[31mred\x1B[0m", u"\\x1b[31mred\\x1b[0m (esc)"},
      {u"a\\b\x7F", u"a\\\\b\\x7f (esc)"},  // a backslash doubled in an escaped line
      {std::u16string(u"nul\0", 4), u"nul\\x00 (esc)"},
      {u"c1 \u0085", u"c1 \\xc2\\x85 (esc)"},  // a C1 control as its UTF-8 bytes
      {{u'x', raw_byte(0xFF), raw_byte(0x83), u'y'}, u"x\\xff\\x83y (esc)"},     // no characters
      {{u'\u65E5', raw_byte(0xE6), raw_byte(0x97)}, u"\u65E5\\xe6\\x97 (esc)"},  // a cut character
      {u"ends (esc)", u"ends (esc) (esc)"},         // so that reading gives it back
      {u"\U0001F600\r", u"\U0001F600\\x0d (esc)"},  // a pair holds no raw byte
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8_bytes(c.stored));
    EXPECT_EQ(escaped_line(c.raw), c.stored);
    EXPECT_EQ(raw_line(c.stored), c.raw);
    // The stored form is already canonical, so canonicalizing it again must change nothing.
    EXPECT_EQ(canonical_line(c.stored), c.stored);
  }
}

TEST(Session, HandWrittenEscapedLinesMatchTheirCanonicalForm) {
  // The canonical form is what escaping the decoded line would give. E3 81 82 decodes to U+3042,
  // which leaves nothing to escape, so the mark goes too. Without the mark, \x1b is just four
  // ordinary characters.
  const struct {
    std::u16string written, canonical;
  } cases[] = {
      {u"\\x1B[0m (esc)", u"\\x1b[0m (esc)"},  // upper-case digits
      {u"\\xe3\\x81\\x82 (esc)", u"\u3042"},   // a character needs no escape
      {u"\\q stays (esc)", u"\\q stays"},      // no escape: a backslash as written
      {u"a\\x4 (esc)", u"a\\x4"},
      {u"no mark \\x1b", u"no mark \\x1b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8_bytes(c.written));
    EXPECT_EQ(canonical_line(c.written), c.canonical);
    EXPECT_TRUE(ExpectedLine(c.written).matches(c.canonical));
  }
  // The escapes agree here and only the digit after the bracket differs, so matching must still
  // compare the rest of the text.
  EXPECT_FALSE(ExpectedLine(u"\\x1b[0m (esc)").matches(u"\\x1b[1m (esc)"));
  EXPECT_TRUE(ExpectedLine(u"\\x1b[0m (esc)").is_pattern());
}

TEST(Session, LooksLikeASession) {
  // The banner must come first and a line starting with > somewhere after it; other lines may
  // stand between, and a bare > is enough.
  const struct {
    Lines lines;
    bool session;
  } cases[] = {
      {{u"* palvane ver 1.0 *", u"shiori: x.dll", u">get OnBoot", u"x"}, true},
      {{u"* palvane ver 1.0 *", u">"}, true},
      {{u"* palvane ver 1.0 *", u"no prompt"}, false},
      {{u">get OnBoot", u"* palvane ver 1.0 *"}, false},  // a prompt before the banner
      {{u"#include <stdio.h>", u"> quoted"}, false},
      {{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(looks_like_session(c.lines), c.session);
}

TEST(Session, TheStartUpLoadLine) {
  // An empty result means there is no load line: the second line is a failure message or a prompt,
  // or the first is not the banner.
  const struct {
    std::u16string first, second, line;
  } cases[] = {
      {u"* palvane ver 1.0 *", u"shiori: libaya5.so", u"shiori: libaya5.so"},
      {u"* palvane ver 1.0 *", u"* SHIORI(yaya.dll)の読み込みに失敗しました。", u""},
      {u"* palvane ver 1.0 *", u">load x.dll", u""},
      {u"shiori: x.dll", u"shiori: x.dll", u""},  // no banner before it
  };
  for (const auto& c : cases) EXPECT_EQ(startup_load_line(c.first, c.second), c.line);
}

// Each step: a prompt at output line `at`, and the line typed there (none:
// the input ends).
struct Step {
  std::size_t at;
  // An empty string is an empty line typed, which is different from no value.
  std::optional<std::u16string> typed;
};

TEST(Replay, TypesThePromptLines) {
  const struct {
    const char* what;
    Lines lines;
    std::vector<Step> steps;
  } cases[] = {
      {"in step: answers and trace lines that start with > are not typed",
       {u"* banner *", u">get A \">x\"", u">x", u">  spaced", u">trace on", u">get B",
        u"> GET SHIORI/3.0", u"< SHIORI/3.0 200 OK", u"b", u">", u">exit", u"bye"},
       {{1, u"get A \">x\""},
        {3, u"  spaced"},
        {4, u"trace on"},
        {5, u"get B"},
        {9, u""},
        {10, u"exit"}}},
      {"a > alone with no prompt after it is the end of input",
       {u">get A", u"a", u">", u"bye"},
       {{0, u"get A"}, {2, std::nullopt}}},
      {"the output ran longer: the next prompt line is typed",
       {u">get A", u"a", u">get B", u"b", u">exit"},
       {{0, u"get A"}, {3, u"get B"}, {5, u"exit"}, {7, std::nullopt}}},
      {"the output went another way: trace lines are passed over",
       {u">get A", u"> GET SHIORI/3.0", u"= 1 us", u"a", u">exit"},
       {{0, u"get A"}, {2, u"exit"}, {4, std::nullopt}}},
      {"the output went another way: lines a script ran are passed over",
       {u">source s.txt", u">>get A", u"a", u">exit"},
       {{0, u"source s.txt"}, {2, u"exit"}, {4, std::nullopt}}},
      {"an escaped prompt line types what it stands for",
       {u">get A\\x1b\\\\ (esc)", u"a", u">get B (esc) (esc)", u"b"},
       {{0, u"get A\x1b\\"}, {2, u"get B (esc)"}}},
      {"no prompt at all", {u"x"}, {{0, std::nullopt}}},
      {"an empty file", {}, {{0, std::nullopt}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Replay replay(c.lines);
    for (const Step& step : c.steps) {
      std::u16string typed;
      const bool got = replay.next(step.at, typed);
      EXPECT_EQ(got, step.typed.has_value()) << "at " << step.at;
      // Checks both sides so that a failed expectation above doesn't go on to read an empty
      // optional.
      if (got && step.typed) {
        EXPECT_EQ(typed, *step.typed) << "at " << step.at;
      }
    }
  }
}

TEST(Replay, EndsAsAnInterruptedRecordingEnded) {
  const std::u16string banner = u"* palvane ver 1.0 *";
  // An interrupted recording starts with the banner and has a bare > as its last line. The result
  // depends on the recording, not on where the prompt fell: the second row ends at 4 instead of 3
  // and still counts.
  const struct {
    const char* what;
    Lines lines;
    std::vector<std::size_t> typed_at;  // the prompts where a line is typed
    std::size_t end_at;                 // the prompt where the input ends
    bool interrupted;
  } cases[] = {
      {"a > alone on a recording's last line", {banner, u">get A", u"a", u">"}, {1}, 3, true},
      {"the output went another way before it", {banner, u">get A", u"a", u">"}, {1}, 4, true},
      {"the farewell after it", {banner, u">get A", u"a", u">", u"bye"}, {1}, 3, false},
      {"typed lines without the banner", {u">get A", u"a", u">"}, {0}, 2, false},
      {"an empty line typed, then the end", {banner, u">", u">"}, {1}, 2, true},
      {"no prompt left: an older recording", {banner, u">get A", u"a"}, {1}, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Replay replay(c.lines);
    std::u16string typed;
    for (const std::size_t at : c.typed_at) EXPECT_TRUE(replay.next(at, typed));
    EXPECT_FALSE(replay.next(c.end_at, typed));
    // Asked only after next has returned false, when the replay has reached its end.
    EXPECT_EQ(replay.ended_interrupted(), c.interrupted);
  }
}

}  // namespace
