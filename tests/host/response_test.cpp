// Reading the module's answers: the header parse, the result and the charset
// each answer leaves, and modules that break the hand-off contract.
#include <gtest/gtest.h>

#include "host_fixture.h"

namespace {

using Headers = std::map<std::string, std::string>;
using namespace std::string_literals;

constexpr char16_t kNihongo[] = u"\u65E5\u672C\u8A9E";

TEST(RequestAnalyze, HeaderMap) {
  const struct {
    std::string text;
    Headers headers;
    bool complete;
  } cases[] = {
      {"", {{"head", ""}}, false},
      {"SHIORI/3.0 204 No Content", {{"head", "SHIORI/3.0 204 No Content"}}, false},
      {"SHIORI/3.0 204 No Content\r\n\r\n", {{"head", "SHIORI/3.0 204 No Content"}}, false},
      {"SHIORI/3.0 200 OK\r\nCharset: UTF-8\r\nValue: abc\r\n\r\n",
       {{"head", "SHIORI/3.0 200 OK"}, {"Charset", "UTF-8"}, {"Value", "abc"}},
       true},
      // The first value of a key wins; "head" is the status line whatever follows.
      {"S\r\nhead: x\r\nValue: a\r\nValue: b\r\n\r\n", {{"head", "S"}, {"Value", "a"}}, true},
      // A line without ": " runs into the next line's key.
      {"S\r\nJunk\r\nValue: abc\r\nCharset: UTF-8\r\n\r\n",
       {{"head", "S"}, {"Junk\r\nValue", "abc"}, {"Charset", "UTF-8"}},
       true},
      {"S\r\nValue: abc\r\nJunk\r\n\r\n", {{"head", "S"}, {"Value", "abc"}}, false},
      {"S\r\nCharset: UTF-8\r\nValue: abc", {{"head", "S"}, {"Charset", "UTF-8"}}, false},
      // Three bytes or more after the last line start another pass; fewer do not.
      {"S\r\nA: 1\r\n\r\nX: y\r\n", {{"head", "S"}, {"A", "1"}, {"\r\nX", "y"}}, true},
      {"S\r\nA: 1\r\nab", {{"head", "S"}, {"A", "1"}}, true},
      {"S\r\nValue: a: b\r\nB:  x\r\nC: \r\n\r\n",
       {{"head", "S"}, {"Value", "a: b"}, {"B", " x"}, {"C", ""}},
       true},
      {"S\r\ncharset: UTF-8\r\n\r\n", {{"head", "S"}, {"charset", "UTF-8"}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Headers headers;
    EXPECT_EQ(CShiori::RequestAnalyze(c.text, headers), c.complete);
    EXPECT_EQ(headers, c.headers);
  }
}

using HostResponse = HostFixture;

// Every answer of the table module, after the host was left in each charset:
// the result, and the charset the answer leaves whatever came before.
TEST_F(HostResponse, ResultAndCharsetPerAnswer) {
  const struct {
    const char* id;
    std::u16string result;
    Charset charset;
  } cases[] = {
      {"utf8", kNihongo, Charset::utf8},
      {"sjis", kNihongo, Charset::shift_jis},
      {"nocharset", u"err", Charset::shift_jis},
      {"novalue", u"No Content", Charset::utf8},
      {"204", u"204 No Content", Charset::utf8},
      {"400", u"400 Bad Request", Charset::shift_jis},
      {"500", u"oops", Charset::utf8},
      {"204value", u"204 No Content", Charset::utf8},
      {"both", u"204 No Content", Charset::shift_jis},
      {"204header", u"abc", Charset::utf8},
      {"dup", u"a", Charset::utf8},
      {"headline", u"abc", Charset::utf8},
      {"junk", u"No Content", Charset::utf8},
      {"junklast", u"abc", Charset::utf8},
      {"unterminated", u"No Content", Charset::utf8},
      {"trailing", u"No Content", Charset::utf8},
      {"stray", u"abc", Charset::utf8},
      {"zero", u"No Content", Charset::utf8},
      {"colon", u"a: b", Charset::utf8},
      {"blanks", u" x", Charset::utf8},
      {"emptyvalue", u"", Charset::utf8},
      {"length0", u"No Content", Charset::shift_jis},
      {"empty", u"No Content", Charset::shift_jis},
      {"nocrlf204", u"204 No Content", Charset::shift_jis},
      {"nocrlf", u"No Content", Charset::shift_jis},
      // "UTF-8" in any letter case names UTF-8; the header name stays exact.
      {"lower", kNihongo, Charset::utf8},
      {"mixed", kNihongo, Charset::utf8},
      {"xutf8", u"abc", Charset::utf8},
      {"lowername", u"err", Charset::shift_jis},
      {"unknown id", u"204 No Content", Charset::shift_jis},
  };

  load("table");
  for (const char* before : {"utf8", "sjis"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.id) + " after " + before);
      host.request(true, before, 0);
      EXPECT_EQ(host.request(true, c.id, 0), c.result);
      EXPECT_EQ(host.current_charset(), c.charset);
    }
  }
}

// Text goes out in the host's charset and comes back in the module's.
TEST_F(HostResponse, TextRoundTripsInEitherCharset) {
  load("table");
  for (const char* charset : {"utf8", "sjis"}) {
    SCOPED_TRACE(charset);
    host.request(true, charset, 0);
    EXPECT_EQ(host.request(false, "echo", 1, kNihongo), kNihongo);
  }
}

// A large Value that is all ASCII stays in the module's block, unconverted;
// any other is decoded. Either way the text is the Value.
TEST_F(HostResponse, LargeAsciiValueKeptAsItCame) {
  load("table");
  const std::u16string large(kLargeAsciiValue, u'a');
  const struct {
    std::u16string value;
    bool kept;
  } cases[] = {
      {large.substr(1), false},     {large, true},
      {large + u"b" + large, true}, {large + kNihongo, false},
      {kNihongo + large, false},
  };
  for (const char* charset : {"utf8", "sjis"}) {
    host.request(true, charset, 0);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(charset) + ", " + std::to_string(c.value.size()) + " units");
      const Answer answer = host.ask(false, "echo", std::vector<std::u16string>{c.value});
      EXPECT_EQ(!answer.ascii.empty(), c.kept);
      EXPECT_EQ(answer.text.empty(), c.kept);
      EXPECT_EQ(answer_text(answer), c.value);
    }
  }
}

// The note that comes with each answer that is not a plain success, for the
// console to say; a plain one has none.
TEST_F(HostResponse, NoteOnEachAnswer) {
  const struct {
    const char* id;
    AnswerProblem problem;
    std::string text;
  } cases[] = {
      {"version", AnswerProblem::none, ""},
      {"204", AnswerProblem::none, ""},
      {"400", AnswerProblem::none, ""},
      {"lower", AnswerProblem::none, ""},
      {"colon", AnswerProblem::none, ""},
      {"500", AnswerProblem::status, "SHIORI/3.0 500 Internal Server Error"},
      {"311", AnswerProblem::status, "SHIORI/3.0 311 Not Enough"},
      {"warned", AnswerProblem::status, "SHIORI/3.0 200 OK"},
      {"nocharset", AnswerProblem::value_without_charset, ""},
      {"lowername", AnswerProblem::value_without_charset, "charset"},
      {"eucjp", AnswerProblem::unknown_charset, "EUC-JP"},
      {"xutf8", AnswerProblem::unknown_charset, "x-UTF-8"},
      {"junk", AnswerProblem::header_without_colon, "Junk"},
      {"junklast", AnswerProblem::header_without_colon, "Junk"},
      {"unterminated", AnswerProblem::no_crlf, "Value: abc"},
      {"nocrlf", AnswerProblem::no_crlf, "SHIORI/3.0 200 OK"},
      {"trailing", AnswerProblem::after_end, "Value: xyz"},
      {"stray", AnswerProblem::after_end, "ab"},
      {"unclosed", AnswerProblem::no_empty_line, "Value: abc"},
      {"http", AnswerProblem::no_status_line, "HTTP/1.0 200 OK"},
      {"zero", AnswerProblem::zero_byte, ""},
      {"empty", AnswerProblem::empty, ""},
      {"length0", AnswerProblem::empty, ""},
  };
  load("table");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const AnswerNote note = host.ask(true, c.id, {}).note;
    EXPECT_EQ(note.problem, c.problem);
    EXPECT_EQ(note.text, c.text);
  }

  const AnswerNote note = host.ask(true, "error500", {}).note;
  EXPECT_EQ(note.error_level, "error");
  EXPECT_EQ(note.error_description, "dic/a.dic(12): syntax error");
  EXPECT_EQ(host.ask(true, "zero", {}).note.length, 43);  // where the zero byte is
}

// No readable answer: "err", the charset kept, the module still usable. The
// host frees what came back (the sanitizer build shows a leak or a double free).
TEST_F(HostResponse, ContractBreakingAnswerIsErr) {
  for (const char* fixture : {"null_response", "negative_length"}) {
    SCOPED_TRACE(fixture);
    load(fixture);
    EXPECT_EQ(host.request(true, "utf8", 0), u"sound");
    const Answer answer = host.ask(true, "broken", {});
    EXPECT_EQ(answer.text, u"err");
    const AnswerNote& note = answer.note;
    EXPECT_EQ(note.problem, fixture == std::string("null_response")
                                ? AnswerProblem::no_block
                                : AnswerProblem::negative_length);
    EXPECT_EQ(note.length, fixture == std::string("null_response") ? 10 : -5);
    EXPECT_EQ(host.current_charset(), Charset::utf8);
    EXPECT_EQ(host.request(true, "utf8", 0), u"sound");
    host.unload();
  }
}

}  // namespace
