// The view of real-shaped talks, a case a row: the Value as a module sends it,
// and the lines a reader sees.
#include "talk/talk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The words go in by position, so changing the order here gives a tag another tag's wording. {0}
// is filled with what the tag carries: `\![raise,OnA,1,2]` becomes "raises OnA (1, 2)", and a
// cut-off tag lands in "broken: {0}" as it was written.
const ViewWords kWords{u"raises {0}", u"notifies {0}", u"embeds {0}", u"the ghost quits",
                       u"click",      u"cleared",      u"broken: {0}"};

// Runs a Value through read_talk, view_talk and painted, ending every line with \n. An empty talk
// therefore gives an empty string, while a blank line within a talk gives a lone \n. With the
// default empty cast the headings are scope tags such as `\0:`.
std::u16string shown(std::u16string_view value, const Cast& cast = {}, bool colour = false) {
  std::u16string out;
  for (const ViewLine& line : view_talk(read_talk(value), cast, kWords))
    out += painted(line, colour) + u"\n";
  return out;
}

struct Case {
  const char* what;
  std::u16string_view value;
  std::u16string_view lines;
};

// A quoted field may hold commas, and a doubled quote inside it stands for one: `"say ""hi"""`
// reads as `say "hi"`. A field that starts with script: runs to the closing bracket, commas
// included, and `\]` in it is a plain bracket, so `script:\s[0\]hi,there` stays one id with no
// arguments.
const Case kCases[] = {
    {"scopes take turns; \\n[half] breaks a line",
     u"\\1\\s[10]\\1こんにちは、世界。表示テスト\\n[half]\\0ソフトウェア能力の予定です。\\e",
     u"\\1:\n  [s10] こんにちは、世界。表示テスト\n\\0:\n  ソフトウェア能力の予定です。\n"},
    {"\\h \\u \\p[n] \\pN", u"\\hA\\uB\\p[2]C\\p3D\\p[0]E",
     u"\\0:\n  A\n\\1:\n  B\n\\p[2]:\n  C\n\\p[3]:\n  D\n\\0:\n  E\n"},
    {"the talk starts in \\0; a scope taken again goes on", u"A\\0B\\1\\1C",
     u"\\0:\n  AB\n\\1:\n  C\n"},
    {"surfaces", u"\\s0a\\s[-1]b\\s[25]", u"\\0:\n  [s0] a [s-1] b [s25]\n"},
    {"line breaks; empty lines at a block's edge go", u"\\n\\na\\nb\\n[half]c\\n[50]d\\n\\ne\\n\\n",
     u"\\0:\n  a\n  b\n  c\n  d\n\n  e\n"},
    {"waits are dropped", u"a\\w5b\\_w[300]c\\__w[1000]d\\w[5]e", u"\\0:\n  abcde\n"},
    {"a click goes back to \\0; a clear", u"\\1a\\xb\\cc",
     u"\\1:\n  a [click]\n\\0:\n  b [cleared] c\n"},
    {"nothing after \\e", u"a\\eb\\1c", u"\\0:\n  a\n"},
    {"the ghost quits", u"bye\\-", u"\\0:\n  bye [the ghost quits]\n"},
    {"choices of every form",
     u"\\q[Yes,OnYes,a,b]\\n\\q[No,no_id,x]\\n\\q[Run,script:\\s[0\\]hi,there]\\n"
     u"\\q[old_id][Old]\\n\\q[\"a,b\",OnQuoted]\\n\\q[\"say \"\"hi\"\"\",\"On,Comma\"]",
     u"\\0:\n  [1] Yes -> OnYes (a, b)\n  [2] No -> no_id (x)\n"
     u"  [3] Run -> script:\\s[0]hi,there\n  [4] Old -> old_id\n  [5] a,b -> OnQuoted\n"
     u"  [6] say \"hi\" -> On,Comma\n"},
    {"anchors and range choices, numbered with the choices",
     u"\\q[A,OnA]\\nSee \\_a[OnLink,r0]the link\\_a or \\_a[aid]that\\_a\\n\\__q[qid,x]pick "
     u"me\\__q",
     u"\\0:\n  [1] A -> OnA\n  See [2] the link -> OnLink (r0) or [3] that -> aid\n"
     u"  [4] pick me -> qid (x)\n"},
    {"an anchor never closed ends at the end", u"\\_a[OnX]open", u"\\0:\n  [1] open -> OnX\n"},
    {"events", u"\\![raise,OnA,1,2]\\![notify,OnB]\\![EMBED,OnC,x]\\![open,browser,x]",
     u"\\0:\n  [raises OnA (1, 2)] [notifies OnB] [embeds OnC (x)] {\\![open,browser,x]}\n"},
    {"other tags as written",
     u"\\b[2]\\i[3]x\\f[bold,1]\\_q\\t\\*\\4\\8[a.wav]\\j[http://a/]\\a\\_l[0,1]\\&[lt]",
     u"\\0:\n  {\\b[2]} {\\i[3]} x {\\f[bold,1]} {\\_q} {\\t} {\\*} {\\4} {\\8[a.wav]} "
     u"{\\j[http://a/]} {\\a} {\\_l[0,1]} {\\&[lt]}\n"},
    {"\\\\ and \\% unescaped; %words stay", u"C:\\\\path 100\\% %username",
     u"\\0:\n  C:\\path 100% %username\n"},
    {"an unclosed bracket keeps the rest", u"abc\\q[unclosed,OnX\\nmore",
     u"\\0:\n  abc {broken: \\q[unclosed,OnX\\nmore}\n"},
    {"a lone backslash at the end", u"abc\\", u"\\0:\n  abc {broken: \\}\n"},
    {"underscores at the end", u"abc\\__", u"\\0:\n  abc {broken: \\__}\n"},
    {"a quote with none to close it is a character", u"\\q[\"abc,OnX]",
     u"\\0:\n  [1] \"abc -> OnX\n"},
    {"control characters shown, not sent to the terminal", u"a\x1b[31mb\\0",
     u"\\0:\n  a\\x1B[31mb\n"},
    {"a version string is plain text", u"1.0.0", u"  1.0.0\n"},
    {"an empty Value shows nothing", u"", u""},
};

TEST(TalkView, ShowsEachTagFamily) {
  for (const Case& c : kCases) EXPECT_EQ(shown(c.value), c.lines) << c.what;
}

TEST(TalkView, NamesFromTheCast) {
  const Cast cast{u"さくら", u"うにゅう"};
  // The cast is looked up by scope number: 0 and 1 have names here, and scope 2 lies past the end,
  // so its heading falls back to the tag.
  EXPECT_EQ(shown(u"\\0a\\1b\\p[2]c", cast), u"さくら:\n  a\nうにゅう:\n  b\n\\p[2]:\n  c\n");
}

TEST(TalkView, ColoursOnlyWhenAsked) {
  // Each coloured run ends with its own reset, so the spaces between runs stay plain: bold
  // heading, cyan surface and target, bold yellow number, green label.
  EXPECT_EQ(shown(u"\\s[1]a\\q[b,c]", {}, true),
            u"\x1b[1m\\0:\x1b[0m\n  \x1b[36m[s1]\x1b[0m a \x1b[1;33m[1]\x1b[0m \x1b[32mb\x1b[0m "
            u"\x1b[36m-> c\x1b[0m\n");
  EXPECT_EQ(shown(u"\\s[1]a", {}, false), u"\\0:\n  [s1] a\n");
}

struct PickCase {
  std::u16string_view value;
  std::vector<Pick> picks;
};

// gtest's templates search Pick's own namespace and not this unnamed one, so the test below
// applies == itself inside EXPECT_TRUE.
bool operator==(const Pick& a, const Pick& b) {
  return a.anchor == b.anchor && a.label == b.label && a.id == b.id && a.args == b.args;
}

TEST(TalkPicks, ChoicesAndAnchorsInTheOrderTheyStand) {
  // `\q[id][Old]` carries its label in the second bracket, a choice with a single field has an
  // empty id, and neither an unclosed choice nor one after `\e` is a pick.
  const PickCase cases[] = {
      {u"\\q[Yes,OnYes,a,b]\\_a[aid,r2]text\\_a\\q[Run,script:\\0hi,there]\\q[id][Old]"
       u"\\__q[qid]pick\\__q\\q[Lone]",
       {{false, u"Yes", u"OnYes", {u"a", u"b"}},
        {true, u"text", u"aid", {u"r2"}},
        {false, u"Run", u"script:\\0hi,there", {}},
        {false, u"Old", u"id", {}},
        {false, u"pick", u"qid", {}},
        {false, u"Lone", u"", {}}}},
      {u"no choice here\\q[after,end", {}},
      {u"\\q[a,b]\\e\\q[c,d]", {{false, u"a", u"b", {}}}},
  };
  for (const PickCase& c : cases) {
    const std::vector<Pick> picks = picks_of(read_talk(c.value));
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(picks.size(), c.picks.size());
    for (std::size_t i = 0; i < picks.size(); ++i) EXPECT_TRUE(picks[i] == c.picks[i]) << i;
  }
}

// A megabyte of each shape is read looking at each character at most twice:
// a reader that scanned ahead again for each tag would look at it ~10^11 times.
TEST(TalkRead, AMegabyteTalkIsReadInLinearWork) {
  // For `\q[` the megabyte holds about 350,000 openers and no closing bracket; scanning from each
  // to the end would cost about 1.8 * 10^11 looks.
  const std::u16string_view shapes[] = {
      u"\\q[",
      u"\\s[1]",
      u"\\q[\"a,",
      u"a",
      u"\\\\",
      u"\\_a[x]y\\_a",
      u"\\q[a][",
      u"\\q[\"x]",
      u"\\p[9]",
      u"\\n\\0",
      u"\\![raise,OnA,1]",
      u"\\q[a,b]\\n",
      u"\\",
      u"[\"]",
      u"\\w",
      u"\\_",
  };
  for (std::u16string_view shape : shapes) {
    // Whole shapes are appended, so the size can pass 2^20 by a few characters; the limits below
    // use the real size.
    std::u16string value;
    while (value.size() < (std::size_t{1} << 20)) value += shape;
    const Talk talk = read_talk(value);
    // Counts the reader's own steps instead of time, so the result does not depend on the
    // machine's speed.
    EXPECT_LE(talk.steps, 2 * value.size()) << std::string(shape.begin(), shape.end());
    std::size_t shown_size = 0;
    for (const ViewLine& line : view_talk(talk, {}, kWords))
      shown_size += painted(line, true).size();
    // Bounds the output too, with colour on because the escapes lengthen it. A line from
    // `\q[a,b]\n` with a six-digit number takes 46 characters for 9 read, well under 40 each.
    EXPECT_LE(shown_size, 40 * value.size()) << std::string(shape.begin(), shape.end());
  }
}

}  // namespace
