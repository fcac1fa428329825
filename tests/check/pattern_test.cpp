// Pattern lines: which expected line matches which actual one.
#include "check/pattern.h"

#include <gtest/gtest.h>

#include "check/session.h"

namespace {

TEST(ExpectedLine, MatchesItselfOrItsPattern) {
  const std::u16string long_answer(200000, u'a');
  const struct {
    std::u16string expected, actual;
    bool matches, pattern, problem;
  } cases[] = {
      {u"abc", u"abc", true, false, false},
      {u"abc", u"abd", false, false, false},
      {u"abc", u"abc ", false, false, false},
      // Globs: "*" any run, "?" one character, everything else as it is.
      {u"a* (glob)", u"a", true, true, false},
      {u"a* (glob)", u"abc", true, true, false},
      {u"a* (glob)", u"ba", false, true, false},
      {u"*b*c (glob)", u"abxbc", true, true, false},
      {u"*b*c (glob)", u"abxbcd", false, true, false},
      {u"a?c (glob)", u"abc", true, true, false},
      {u"a?c (glob)", u"ac", false, true, false},
      {u"a?c (glob)", u"a日c", true, true, false},
      {u"a?c (glob)", u"a\U0001F600c", true, true, false},  // a surrogate pair is one character
      {u"\\0\\s[0]* (glob)", u"\\0\\s[0]hi\\e", true, true, false},
      {u"\\0\\s[0]* (glob)", u"\\0\\s[1]hi\\e", false, true, false},
      {u"[ab] (glob)", u"a", false, true, false},  // brackets are plain
      {u"[ab] (glob)", u"[ab]", true, true, false},
      // Regular expressions match the whole line.
      {u"\\d+ ms (re)", u"12 ms", true, true, false},
      {u"\\d+ ms (re)", u"12 ms!", false, true, false},
      {u"\\d+ ms (re)", u"x12 ms", false, true, false},
      {u"日本. (re)", u"日本語", true, true, false},
      {u"OnTalk: (hello|bye) (re)", u"OnTalk: bye", true, true, false},
      {u" (re)", u"", true, true, false},
      {u".* (re)", long_answer, true, true, false},  // no stack exhausted
      {u"(a*)*b (re)", long_answer, false, true, false},
      // Only a blank and the mark at the very end make a pattern.
      {u"(re)", u"x", false, false, false},
      {u"x (re) ", u"x", false, false, false},
      {u"x(glob)", u"x", false, false, false},
      // A recorded line that ends in a mark still matches what was recorded.
      {u"a+ (re)", u"a+ (re)", true, true, false},
      {u"x* (glob)", u"x* (glob)", true, true, false},
      // A regular expression that cannot be used matches only itself.
      {u"[ (re)", u"[", false, true, true},
      {u"[ (re)", u"[ (re)", true, true, true},
      {u"(a)\\1 (re)", u"aa", false, true, true},  // back references are not matched
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8_bytes(c.expected) + " / " + utf8_bytes(c.actual.substr(0, 40)));
    const ExpectedLine line(c.expected);
    EXPECT_EQ(line.matches(c.actual), c.matches);
    EXPECT_EQ(line.is_pattern(), c.pattern);
    EXPECT_EQ(!line.problem().empty(), c.problem);
  }
}

}  // namespace
