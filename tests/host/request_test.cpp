// Requests as the module receives them, byte for byte, from the recorder.
#include <gtest/gtest.h>

#include "host_fixture.h"

namespace {

constexpr char16_t kNihongo[] = u"\u65E5\u672C\u8A9E";
constexpr char kNihongoSjis[] = "\x93\xFA\x96\x7B\x8C\xEA";
constexpr char kNihongoUtf8[] = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";

using HostRequest = HostFixture;

// The variadic form with the values of `refs` as its arguments.
std::u16string request_variadic(CShiori& host, bool getflg, const char* id,
                                const std::vector<std::u16string>& refs) {
  switch (refs.size()) {
    case 0:
      return host.request(getflg, id, 0);
    case 2:
      return host.request(getflg, id, 2, refs[0].c_str(), refs[1].c_str());
    case 11:
      return host.request(getflg, id, 11, refs[0].c_str(), refs[1].c_str(), refs[2].c_str(),
                          refs[3].c_str(), refs[4].c_str(), refs[5].c_str(), refs[6].c_str(),
                          refs[7].c_str(), refs[8].c_str(), refs[9].c_str(), refs[10].c_str());
  }
  ADD_FAILURE() << "no variadic call for " << refs.size() << " values";
  return u"";
}

// Both forms send the same bytes. recorder_sjis answers in Shift_JIS, so the
// Charset line stays put from one request to the next.
TEST_F(HostRequest, ComposedText) {
  const struct {
    bool getflg;
    const char* id;
    std::vector<std::u16string> refs;
    std::string sent;
  } cases[] = {
      {true,
       "version",
       {},
       "GET SHIORI/3.0\r\nCharset: Shift_JIS\r\nSecurityLevel: local\r\nID: version\r\n"
       "Sender: palvane\r\n\r\n"},
      {false,
       "OnTest",
       {u"first", u""},
       "NOTIFY SHIORI/3.0\r\nCharset: Shift_JIS\r\nSecurityLevel: local\r\nID: OnTest\r\n"
       "Reference0: first\r\nReference1: \r\nSender: palvane\r\n\r\n"},
      {true,
       "OnLines",
       {u"a\r\nX: y", kNihongo},
       std::string("GET SHIORI/3.0\r\nCharset: Shift_JIS\r\nSecurityLevel: local\r\nID: OnLines\r\n"
                   "Reference0: a\r\nX: y\r\nReference1: ") +
           kNihongoSjis + "\r\nSender: palvane\r\n\r\n"},
      {true,
       "\x83\x65\x83\x58\x83\x67",
       {u"a\\~", u""},
       "GET SHIORI/3.0\r\nCharset: Shift_JIS\r\nSecurityLevel: local\r\n"
       "ID: \x83\x65\x83\x58\x83\x67\r\nReference0: a\\~\r\nReference1: \r\n"
       "Sender: palvane\r\n\r\n"},
      {true,
       "OnMany",
       {u"v0", u"v1", u"v2", u"v3", u"v4", u"v5", u"v6", u"v7", u"v8", u"v9", u"v10"},
       "GET SHIORI/3.0\r\nCharset: Shift_JIS\r\nSecurityLevel: local\r\nID: OnMany\r\n"
       "Reference0: v0\r\nReference1: v1\r\nReference2: v2\r\nReference3: v3\r\n"
       "Reference4: v4\r\nReference5: v5\r\nReference6: v6\r\nReference7: v7\r\n"
       "Reference8: v8\r\nReference9: v9\r\nReference10: v10\r\nSender: palvane\r\n\r\n"},
  };

  load("recorder_sjis");
  for (const auto& c : cases) {
    host.request(c.getflg, c.id, c.refs);
    request_variadic(host, c.getflg, c.id, c.refs);
  }
  const std::vector<std::string> sent = requests_sent();
  ASSERT_EQ(sent.size(), 2 * std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].id);
    EXPECT_EQ(sent[2 * i], cases[i].sent);
    EXPECT_EQ(sent[2 * i + 1], cases[i].sent);
  }
}

// The Charset line and the encoding follow the module's last answer, and go
// back to Shift_JIS after unload. recorder answers in UTF-8, echoing Reference0.
TEST_F(HostRequest, CharsetFollowsLastAnswer) {
  const auto sent_text = [](const char* charset, const std::string& value) {
    return std::string("GET SHIORI/3.0\r\nCharset: ") + charset +
           "\r\nSecurityLevel: local\r\nID: OnEcho\r\nReference0: " + value +
           "\r\nSender: palvane\r\n\r\n";
  };
  load("recorder");
  const std::vector<std::u16string> refs = {kNihongo};

  host.request(true, "OnEcho", refs);  // sent in Shift_JIS, answered in UTF-8
  EXPECT_EQ(host.current_charset(), Charset::utf8);
  EXPECT_EQ(host.request(true, "OnEcho", refs), kNihongo);

  host.unload();
  EXPECT_EQ(host.current_charset(), Charset::shift_jis);
  ASSERT_TRUE(host.load(module_file("recorder").c_str(), ""));
  host.request(true, "OnEcho", refs);
  host.unload();

  const std::vector<std::string> sent = requests_sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], sent_text("Shift_JIS", kNihongoSjis));
  EXPECT_EQ(sent[1], sent_text("UTF-8", kNihongoUtf8));
  EXPECT_EQ(sent[2], sent_text("Shift_JIS", kNihongoSjis));
}

// A chosen start charset: the first request goes in it, the module's answer
// still decides the next, and unload returns to it, not to Shift_JIS.
// recorder_sjis answers in Shift_JIS.
TEST_F(HostRequest, StartCharsetIsWhereRequestsStartAndReturn) {
  const auto charset_line = [](const std::string& request) {
    return request.substr(0, request.find("\r\nSecurityLevel"));
  };
  EXPECT_EQ(host.start_charset(), Charset::shift_jis);
  host.set_start_charset(Charset::utf8);
  EXPECT_EQ(host.start_charset(), Charset::utf8);
  load("recorder_sjis");
  EXPECT_EQ(host.current_charset(), Charset::utf8);
  host.request(true, "OnA", std::vector<std::u16string>{kNihongo});
  EXPECT_EQ(host.current_charset(), Charset::shift_jis);
  host.request(true, "OnB", std::vector<std::u16string>{kNihongo});
  host.unload();
  EXPECT_EQ(host.current_charset(), Charset::utf8);
  ASSERT_TRUE(host.load(module_file("recorder_sjis").c_str(), ""));
  // Chosen while loaded: the very next request goes in it.
  host.request(true, "OnC", std::vector<std::u16string>{});
  host.set_start_charset(Charset::utf8);
  host.request(true, "OnD", std::vector<std::u16string>{});
  host.unload();

  const std::vector<std::string> sent = requests_sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(charset_line(sent[0]), "GET SHIORI/3.0\r\nCharset: UTF-8");
  EXPECT_NE(sent[0].find(kNihongoUtf8), std::string::npos);
  EXPECT_EQ(charset_line(sent[1]), "GET SHIORI/3.0\r\nCharset: Shift_JIS");
  EXPECT_NE(sent[1].find(kNihongoSjis), std::string::npos);
  EXPECT_EQ(charset_line(sent[2]), "GET SHIORI/3.0\r\nCharset: UTF-8");
  EXPECT_EQ(charset_line(sent[3]), "GET SHIORI/3.0\r\nCharset: UTF-8");
}

// A zero unit ends the text handed over, inside the value.
TEST_F(HostRequest, ZeroUnitEndsTheRequest) {
  load("recorder_sjis");
  host.request(true, "OnZero", std::vector<std::u16string>{std::u16string(u"ab\0cd", 5), u"x"});
  const std::vector<std::string> sent = requests_sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0],
            "GET SHIORI/3.0\r\nCharset: Shift_JIS\r\nSecurityLevel: local\r\nID: OnZero\r\n"
            "Reference0: ab");
}

// Headers set for every request: SecurityLevel and Sender in the place of
// palvane's own lines, the others after Sender in the order first set, in
// the module's charset; names case-sensitive.
TEST_F(HostRequest, HeadersInTheRequest) {
  const std::string head = "GET SHIORI/3.0\r\nCharset: Shift_JIS\r\nSecurityLevel: ";
  const std::string id = "\r\nID: OnTest\r\nReference0: r\r\nSender: ";
  const struct {
    std::vector<RequestHeader> set;  // in this order
    std::vector<std::u16string> removed;
    std::string sent;
  } cases[] = {
      {{}, {}, head + "local" + id + "palvane\r\n\r\n"},
      {{{u"SecurityLevel", u"external"}}, {}, head + "external" + id + "palvane\r\n\r\n"},
      {{{u"Sender", u"SSP"}, {u"Status", u"talking"}, {u"BaseID", u"OnBoot"}, {u"Status", u"x"}},
       {},
       head + "local" + id + "SSP\r\nStatus: x\r\nBaseID: OnBoot\r\n\r\n"},
      {{{u"X", kNihongo}, {u"Empty", u""}},
       {},
       head + "local" + id + "palvane\r\nX: " + kNihongoSjis + "\r\nEmpty: \r\n\r\n"},
      {{{u"Status", u"a"}, {u"Sender", u"S"}, {u"SecurityLevel", u"e"}, {u"BaseID", u"b"}},
       {u"Status", u"Sender", u"SecurityLevel", u"NotSet"},
       head + "local" + id + "palvane\r\nBaseID: b\r\n\r\n"},
      {{{u"sender", u"x"}, {u"securitylevel", u"y"}},
       {},
       head + "local" + id + "palvane\r\nsender: x\r\nsecuritylevel: y\r\n\r\n"},
  };

  load("recorder_sjis");
  for (const auto& c : cases) {
    for (const RequestHeader& header : host.headers()) host.remove_header(header.name);
    for (const RequestHeader& header : c.set) host.set_header(header.name, header.value);
    for (const std::u16string& name : c.removed) host.remove_header(name);
    host.request(true, "OnTest", std::vector<std::u16string>{u"r"});
  }
  const std::vector<std::string> sent = requests_sent();
  ASSERT_EQ(sent.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i], cases[i].sent);
  }
}

// What cannot be a header: palvane's own names in any letter case, and what
// would break the request's lines. A refused header is not set.
TEST_F(HostRequest, HeadersRefused) {
  const struct {
    std::u16string name, value;
    HeaderProblem problem;
  } cases[] = {
      {u"SecurityLevel", u"external", HeaderProblem::none},
      {u"IDs", u"", HeaderProblem::none},
      {u"Charset", u"UTF-8", HeaderProblem::reserved},
      {u"charset", u"UTF-8", HeaderProblem::reserved},
      {u"ID", u"OnBoot", HeaderProblem::reserved},
      {u"Reference0", u"a", HeaderProblem::reserved},
      {u"reference12", u"a", HeaderProblem::reserved},
      {u"", u"a", HeaderProblem::bad_name},
      {u"A:B", u"a", HeaderProblem::bad_name},
      {u"Foo ", u"x", HeaderProblem::bad_name},
      {u" Foo", u"x", HeaderProblem::bad_name},
      {u"A\tB", u"x", HeaderProblem::bad_name},
      {u"A\r", u"a", HeaderProblem::bad_name},
      {std::u16string(u"A\0", 2), u"a", HeaderProblem::bad_name},
      {u"X", u"a\nY: b", HeaderProblem::bad_value},
      {u"X", std::u16string(u"a\0b", 3), HeaderProblem::bad_value},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    EXPECT_EQ(header_problem(c.name, c.value), c.problem);
    EXPECT_EQ(host.set_header(c.name, c.value), c.problem);
    const std::vector<RequestHeader> set = host.headers();
    EXPECT_EQ(set.empty() || set.back().name != c.name, c.problem != HeaderProblem::none);
    host.remove_header(c.name);
  }
}

// A request given whole goes as it stands: bare LFs become CR LF, the
// closing empty line is added when missing, and the bytes are read in the
// charset its own Charset line names (the trace's and the call's).
TEST_F(HostRequest, RawRequests) {
  const struct {
    std::string given, sent;
    Charset charset;
  } cases[] = {
      {"GET SHIORI/3.0\nCharset: UTF-8\nID: a\n",
       "GET SHIORI/3.0\r\nCharset: UTF-8\r\nID: a\r\n\r\n", Charset::utf8},
      {"GET SHIORI/3.0\r\nID: b\r\n\r\n", "GET SHIORI/3.0\r\nID: b\r\n\r\n", Charset::shift_jis},
      {"GET SHIORI/3.0\r\nID: c", "GET SHIORI/3.0\r\nID: c\r\n\r\n", Charset::shift_jis},
      {std::string("NOTIFY X\r\nCharset: utf-8\nReference0: ") + kNihongoSjis + "\n\n",
       std::string("NOTIFY X\r\nCharset: utf-8\r\nReference0: ") + kNihongoSjis + "\r\n\r\n",
       Charset::utf8},
  };
  load("recorder_sjis");
  watch();
  for (const auto& c : cases) host.ask_raw(c.given);
  const std::vector<std::string> sent = requests_sent();
  ASSERT_EQ(sent.size(), std::size(cases));
  ASSERT_EQ(seen.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i], cases[i].sent);
    EXPECT_EQ(seen[i].request, cases[i].sent);
    EXPECT_EQ(seen[i].request_charset, cases[i].charset);
  }
}

}  // namespace
