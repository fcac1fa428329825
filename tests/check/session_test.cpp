// Session files: their format, their lines, and which lines are typed.
#include "check/session.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// Pins how a session's bytes become text and lines, and how those lines drive a replay. The format
// is judged on raw bytes, conversion and splitting are checked apart from it, and Replay then
// works on lines already split. Each table row stands alone, except that the steps of one replay
// run in order on the same object.
TEST(Session, FormatOfTheBytes) {
  const struct {
    std::string bytes;
    bool default_crlf, utf8, bom, crlf;
  } cases[] = {
      {"a\nb\n", true, false, false, false},
      {"a\r\nb\n", false, false, false, true},
      {"a", true, false, false, true},  // no line end: the default
      {"", false, false, false, false},
      {"\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88\n", false, true, false, false},  // UTF-8
      {"\x83\x65\x83\x58\x83\x67\r\n", false, false, false, true},            // Shift_JIS
      {"\xEF\xBB\xBF" "a\n", false, true, true, false},
      {"ok\n\xE3\x83\n", false, false, false, false},  // broken UTF-8 is not UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // The default counts only when the bytes hold no line end: "a" takes it, while "a\nb\n" stays
    // LF although the default is CRLF.
    const SessionFormat format = session_format(c.bytes, c.default_crlf);
    EXPECT_EQ(format.utf8, c.utf8);
    EXPECT_EQ(format.bom, c.bom);
    EXPECT_EQ(format.crlf, c.crlf);
  }
}

// A CR belongs to the end only right before an LF, and a final end opens no further line.
TEST(Session, LinesWithoutTheirEnds) {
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
  EXPECT_EQ(utf8_text("\xEF\xBB\xBF\xE6\x97\xA5\xF0\x9F\x98\x80x"), u"日\U0001F600x");
  EXPECT_EQ(utf8_bytes(u"日\U0001F600x"), "\xE6\x97\xA5\xF0\x9F\x98\x80x");
  // A lone surrogate has no UTF-8 form, so U+FFFD is written for it and the text after it is kept.
  EXPECT_EQ(utf8_bytes(std::u16string{u'a', 0xD800, u'b'}), "a\xEF\xBF\xBD" "b");
}

// Each step: a prompt at output line `at`, and the line typed there (none:
// the input ends).
struct Step {
  // Counted from zero, with prompt lines included, so in step it equals the index into the
  // session's lines.
  std::size_t at;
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
       {{1, u"get A \">x\""}, {3, u"  spaced"}, {4, u"trace on"}, {5, u"get B"}, {9, u""},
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
      // EXPECT_EQ goes on after a mismatch, so both sides are tested before the optional is read.
      if (got && step.typed) {
        EXPECT_EQ(typed, *step.typed) << "at " << step.at;
      }
    }
  }
}

}  // namespace
