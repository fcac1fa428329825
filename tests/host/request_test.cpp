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

}  // namespace
