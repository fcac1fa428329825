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

// Which tokens were written in double quotes: those whose quotes were
// stripped, and only those, the flags as many as the tokens.
TEST(Tokenizer, TellsWhichTokensWereQuoted) {
  const struct {
    std::u16string line;
    std::vector<bool> quoted;
  } cases[] = {
      {u"get a b", {false, false, false}},
      {u"get \"$'x'\" $'x'", {false, true, false}},
      {u"get \"a b\" c", {false, true, false}},
      {u"get \"\" x", {false, true, false}},
      {u"get  x", {false, false, false}},
      {u"get \" x", {false, true, false}},      // a lone quote, stripped to nothing
      {u"get \"a b c", {false, false}},         // never closed: its quote stays
      {u"get a\" \"b", {false, false, false}},  // quotes not enclosing a token
  };
  std::vector<bool> quoted{true, true, true, true, true, true};  // stale, as reused
  for (const auto& c : cases) {
    Tokens tokens;
    str_split(c.line, u" ", tokens);
    str_dq_fix(tokens, u" ", quoted);
    EXPECT_EQ(quoted, c.quoted) << "line: " << std::string(c.line.begin(), c.line.end());
    EXPECT_EQ(quoted.size(), tokens.size());
  }
}

// Spaces are looked for block-wise; tokens of every length around the
// block sizes must come out as the line had them.
TEST(Tokenizer, SplitTokensJoinBackToTheLine) {
  std::u16string long_line;
  for (std::size_t n = 0; n < 70; ++n) long_line += std::u16string(n, u'あ' + n % 3) + u" ";
  const struct {
    std::u16string line;
    std::size_t tokens;
  } cases[] = {{long_line, 71u}, {u"  get  \"x  y\" z ", 9u}};
  Tokens tokens;  // one list for both, as the prompt keeps it: the longer first
  for (const auto& c : cases) {
    str_split(c.line, u" ", tokens);
    std::u16string joined;
    for (std::size_t i = 0; i < tokens.size(); ++i) joined += (i ? u" " : u"") + tokens[i];
    EXPECT_EQ(joined, c.line);
    EXPECT_EQ(tokens.size(), c.tokens);
    for (const std::u16string& token : tokens) EXPECT_EQ(token.find(u' '), std::u16string::npos);
  }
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

// A $'…' token's escapes, and what keeps one from being sent: the escape at
// fault is named.
TEST(Tokenizer, ReadsEscapedTokens) {
  const struct {
    std::u16string token;
    EscapeMistake mistake;
    std::u16string text;  // the text read, or the escape at fault
  } cases[] = {
      {u"$''", EscapeMistake::none, u""},
      {u"$'a\\x01b'", EscapeMistake::none,
       u"a\x01"
       u"b"},
      {u"$'\\x7F\\x7e'", EscapeMistake::none, u"\x7f~"},
      {u"$'\\t\\\\\\''", EscapeMistake::none, u"\t\\'"},
      {u"$'\\u3042\\uD83D\\uDE00'", EscapeMistake::none, u"\u3042\U0001F600"},
      {u"$'\"x y\"'", EscapeMistake::none, u"\"x y\""},
      {u"$'\\q'", EscapeMistake::unknown, u"\\q"},
      {u"$'\\x1'", EscapeMistake::malformed, u"\\x1"},
      {u"$'\\xg0'", EscapeMistake::malformed, u"\\xg0"},
      {u"$'\\x80'", EscapeMistake::malformed, u"\\x80"},
      {u"$'\\u30'", EscapeMistake::malformed, u"\\u30"},
      {u"$'\\uD83Dx'", EscapeMistake::malformed, u"\\uD83D"},
      {u"$'\\uDE00'", EscapeMistake::malformed, u"\\uDE00"},
      {u"$'it's'", EscapeMistake::malformed, u"'"},
      {u"$'a\\'", EscapeMistake::malformed, u"\\"},
      {u"$'\\n'", EscapeMistake::breaks_request, u"\\n"},
      {u"$'\\r'", EscapeMistake::breaks_request, u"\\r"},
      {u"$'\\x0D'", EscapeMistake::breaks_request, u"\\x0D"},
      {u"$'\\x0a'", EscapeMistake::breaks_request, u"\\x0a"},
      {u"$'\\u000a'", EscapeMistake::breaks_request, u"\\u000a"},
      {u"$'\\x00'", EscapeMistake::breaks_request, u"\\x00"},
      {u"$'\\u0000'", EscapeMistake::breaks_request, u"\\u0000"},
  };
  for (const auto& c : cases) {
    const std::string shown(c.token.begin(), c.token.end());
    ASSERT_TRUE(is_escaped_token(c.token)) << shown;
    std::u16string text;
    std::u16string_view at;
    EXPECT_EQ(unescape_token(c.token, text, at), c.mistake) << shown;
    EXPECT_EQ(c.mistake == EscapeMistake::none ? text : std::u16string(at), c.text) << shown;
  }
  for (const std::u16string token : {u"$'", u"$'a", u"'a'", u"$a'", u"x$'a'", u""}) {
    EXPECT_FALSE(is_escaped_token(token)) << std::string(token.begin(), token.end());
  }
}

}  // namespace
