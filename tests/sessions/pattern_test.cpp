// Pattern lines: which expected line matches which actual one.
#include "sessions/pattern.h"

#include <gtest/gtest.h>

#include "sessions/session.h"

namespace {

TEST(ExpectedLine, MatchesItselfOrItsPattern) {
  constexpr PatternProblem none = PatternProblem::none, syntax = PatternProblem::syntax,
                           too_long = PatternProblem::too_long, too_deep = PatternProblem::too_deep;
  const std::u16string long_answer(200000, u'a');
  // A recorded answer of 3,000 characters with its varying part as a regex.
  const std::u16string recorded(3000, u'x');
  const std::u16string deep = std::u16string(20000, u'(') + std::u16string(20000, u')');
  const std::u16string nested_33 = std::u16string(33, u'(') + u"a" + std::u16string(33, u')');
  std::u16string escaped_40;
  for (int i = 0; i < 40; ++i) escaped_40 += u"\\(";
  const std::u16string nested_32 = std::u16string(32, u'(') + u"a" + std::u16string(32, u')');
  const struct {
    std::u16string expected, actual;
    bool matches, pattern;
    PatternProblem problem;
  } cases[] = {
      {u"abc", u"abc", true, false, none},
      {u"abc", u"abd", false, false, none},
      {u"abc", u"abc ", false, false, none},
      // Globs: "*" any run, "?" one character, everything else as it is.
      {u"a* (glob)", u"a", true, true, none},
      {u"a* (glob)", u"abc", true, true, none},
      {u"a* (glob)", u"ba", false, true, none},
      {u"*b*c (glob)", u"abxbc", true, true, none},
      {u"*b*c (glob)", u"abxbcd", false, true, none},
      {u"a?c (glob)", u"abc", true, true, none},
      {u"a?c (glob)", u"ac", false, true, none},
      {u"a?c (glob)", u"a日c", true, true, none},
      {u"a?c (glob)", u"a\U0001F600c", true, true, none},  // a surrogate pair is one character
      {u"\\0\\s[0]* (glob)", u"\\0\\s[0]hi\\e", true, true, none},
      {u"\\0\\s[0]* (glob)", u"\\0\\s[1]hi\\e", false, true, none},
      {u"[ab] (glob)", u"a", false, true, none},  // brackets are plain
      {u"[ab] (glob)", u"[ab]", true, true, none},
      // Regular expressions match the whole line.
      {u"\\d+ ms (re)", u"12 ms", true, true, none},
      {u"\\d+ ms (re)", u"12 ms!", false, true, none},
      {u"\\d+ ms (re)", u"x12 ms", false, true, none},
      {u"日本. (re)", u"日本語", true, true, none},
      {u"OnTalk: (hello|bye) (re)", u"OnTalk: bye", true, true, none},
      {u" (re)", u"", true, true, none},
      {u".* (re)", long_answer, true, true, none},  // no stack exhausted
      {u"(a*)*b (re)", long_answer, false, true, none},
      // Only a blank and the mark at the very end make a pattern.
      {u"(re)", u"x", false, false, none},
      {u"x (re) ", u"x", false, false, none},
      {u"x(glob)", u"x", false, false, none},
      // A recorded line that ends in a mark still matches what was recorded.
      {u"a+ (re)", u"a+ (re)", true, true, none},
      {u"x* (glob)", u"x* (glob)", true, true, none},
      // A regular expression that cannot be used matches only itself.
      {u"[ (re)", u"[", false, true, syntax},
      {u"[ (re)", u"[ (re)", true, true, syntax},
      {u"(a)\\1 (re)", u"aa", false, true, syntax},  // back references are not matched
      // Limits that keep the regex library's recursion off the end of the stack.
      {recorded + u"\\d+ (re)", recorded + u"42", true, true, none},
      {u"a{4000} (re)", std::u16string(4000, u'a'), true, true, none},
      {nested_32 + u" (re)", u"a", true, true, none},
      {std::u16string(100000, u'a') + u" (re)", std::u16string(100000, u'a'), false, true,
       too_long},
      {u"a{5000} (re)", std::u16string(5000, u'a'), false, true, too_long},
      {u"(?:(?:()){100}){100} (re)", u"", false, true, too_long},  // repeats count as copies
      {u"(?:a+){3000} (re)", u"aaa", false, true, too_long},
      {deep + u" (re)", u"", false, true, too_deep},
      {u"a{1,99999999999999999999} (re)", u"a", false, true, too_long},
      {u"a{99999999999999999999 (re)", u"a{99999999999999999999", false, true,
       syntax},  // no int holds it
      {u"(a)\\44444444444444444444 (re)", u"a", false, true, syntax},
      {u"\\d 44444444444444444444 (re)", u"1 44444444444444444444", true, true, none},
      {nested_33 + u" (re)", u"a", false, true, too_deep},
      {escaped_40 + u"x (re)", std::u16string(40, u'(') + u"x", true, true,
       none},  // literal brackets
      {u"[((((((((((((((((((((((((((((((((((]x (re)", u"(x", true, true, none},
      // A literal start is a shortcut only where every match has it.
      {u"ab?c (re)", u"ac", true, true, none},
      {u"x\U0001F600*y (re)", u"x\U0001F600y", true, true, none},
      {u"ab|cd (re)", u"cd", true, true, none},
      {u"ab{0}c (re)", u"ac", true, true, none},
      {u"ab*c (re)", u"ac", true, true, none},
      {u"ab (re)", u"ac", false, true, none},
      {u"a\\.b (re)", u"a.b", true, true, none},
      {u"a\\d (re)", u"a1", true, true, none},
      {u"\\d\\u0041 (re)", u"1A", true, true, none},
      {u"(?:x)ab (re)", u"xab", true, true, none},
      {u"ab(?=c)c (re)", u"abc", true, true, none},
      {u"[x\\]]yz (re)", u"]yz", true, true, none},
      {u"a\\{b (re)", u"a{b", true, true, none},
      {u"x\U0001F600 (re)", u"x\U0001F600", true, true, none},
      {u"ab|cd (re)", u"ab", true, true, none},
      {u"*b?c*d (glob)", u"abxcyd", true, true, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8_bytes(c.expected) + " / " + utf8_bytes(c.actual.substr(0, 40)));
    const ExpectedLine line(c.expected);
    EXPECT_EQ(line.matches(c.actual), c.matches);
    EXPECT_EQ(line.is_pattern(), c.pattern);
    EXPECT_EQ(line.problem(), c.problem);
  }
}

TEST(ExpectedLine, PatternWorkComesFromTheBudget) {
  const struct {
    std::u16string expected, actual;
    bool matches, costs;
  } cases[] = {
      {u"\\d+ ms (re)", u"12 ms", true, true},
      {u"\\d+ ms (re)", u"x ms", false, true},
      {u"\\d+ ms (re)", u"12 s", false, false},  // its literal end differs: not tried
      {u"1* (glob)", u"12 ms", true, true},
      {u"x\\d+ (re)", u"12", false, false},  // its literal start differs: not tried
      {u"x* (glob)", u"12", false, false},
      {u"*x (glob)", u"12", false, false},
      {u"a (re)", u"a (re)", true, false},  // the line itself
      {u"plain", u"plain", true, false},
      {u"plain", u"other", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8_bytes(c.expected) + " / " + utf8_bytes(c.actual));
    const ExpectedLine line(c.expected);
    const std::uint64_t plenty = 1000000;
    std::uint64_t budget = plenty;
    EXPECT_EQ(line.matches(ActualLine(c.actual), budget), c.matches);
    EXPECT_EQ(budget < plenty, c.costs);
    // With nothing left, a pattern that needs work is not tried.
    budget = 0;
    EXPECT_EQ(line.matches(ActualLine(c.actual), budget), c.matches && !c.costs);
  }
}

TEST(ExpectedLine, AlsoMatchesOneOtherLineExactly) {
  ExpectedLine line(u"shiori: libaya5.so");
  line.also_match(u"shiori: ./libaya5.so");
  EXPECT_TRUE(line.is_pattern());
  EXPECT_TRUE(line.matches(u"shiori: libaya5.so"));
  EXPECT_TRUE(line.matches(u"shiori: ./libaya5.so"));
  EXPECT_FALSE(line.matches(u"shiori: other.dll"));
  EXPECT_FALSE(line.matches(u"shiori: ./libaya5.so "));
  // A pattern line keeps its pattern beside it.
  ExpectedLine glob(u"shiori: lib* (glob)");
  glob.also_match(u"shiori: yaya.dll");
  EXPECT_TRUE(glob.matches(u"shiori: libx.so"));
  EXPECT_TRUE(glob.matches(u"shiori: yaya.dll"));
  EXPECT_FALSE(glob.matches(u"shiori: other.dll"));
}

}  // namespace
