// How typed lines become tokens: splitting at single spaces, then quoted runs
// joined back and stripped.
#include "app/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::u16string>;

Tokens tokenize(const std::u16string& line) {
  Tokens tokens{u"stale"};
  str_split(line, u" ", tokens);
  str_dq_fix(tokens, u" ");
  return tokens;
}

TEST(Tokenizer, SplitsAndGroupsLikeThePromptDoes) {
  const struct {
    std::u16string line;
    Tokens tokens;
  } cases[] = {
      {u"", {u""}},
      {u"  ", {u"", u"", u""}},
      {u"help ", {u"help", u""}},
      {u" help", {u"", u"help"}},
      {u"a  b", {u"a", u"", u"b"}},
      {u"load\tx.dll", {u"load\tx.dll"}},  // only the space separates
      {u"get\u3000x", {u"get\u3000x"}},
      {u"get version \"a b\"", {u"get", u"version", u"a b"}},
      {u"get version \"a  b\"", {u"get", u"version", u"a  b"}},
      {u"get \"\" x", {u"get", u"", u"x"}},
      {u"get \" x y", {u"get", u"", u"x", u"y"}},  // a lone quote opens nothing
      {u"get \"a b c", {u"get", u"\"a b c"}},      // never closed: rest of the line
      {u"get a\" b", {u"get", u"a\"", u"b"}},
      {u"get a\"b\"c", {u"get", u"a\"b\"c"}},
      {u"get \"a b\"c d\"", {u"get", u"a b\"c d"}},  // closed only by a trailing quote
      {u"get \"x\"", {u"get", u"x"}},
      {u"\"", {u""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tokenize(c.line), c.tokens) << "line: " << std::string(c.line.begin(), c.line.end());
  }
}

TEST(Tokenizer, SplitTokensJoinBackToTheLine) {
  const std::u16string line = u"  get  \"x  y\" z ";
  Tokens tokens;
  str_split(line, u" ", tokens);
  std::u16string joined;
  for (std::size_t i = 0; i < tokens.size(); ++i) joined += (i ? u" " : u"") + tokens[i];
  EXPECT_EQ(joined, line);
  EXPECT_EQ(tokens.size(), 9u);
}

// The prompt hands its line over; a long last token then takes the line's
// storage, and the tokens must be those of the copying split.
TEST(Tokenizer, HandedOverLineSplitsAlike) {
  const std::u16string long_word((1 << 20) + 10, u'a');
  const std::u16string lines[] = {u"get x y",
                                  u"get x " + long_word,
                                  u"get \"x " + long_word,
                                  u"get  " + long_word + u" ",
                                  u"get " + long_word + u" z",
                                  long_word};
  for (const std::u16string& line : lines) {
    Tokens copied{u"stale"};
    str_split(line, u" ", copied);
    Tokens handed{u"stale"};
    std::u16string given = line;
    str_split(std::move(given), u" ", handed);
    EXPECT_EQ(handed, copied) << line.size();
  }
}

}  // namespace
