// The exchange observer: what a watcher is told of each exchange, including
// answers that break the contract.
#include <gtest/gtest.h>

#include "host_fixture.h"

namespace {

using namespace std::string_literals;

// Watches from the load on.
class HostObserver : public HostFixture {
 protected:
  void load(const char* fixture) {
    HostFixture::load(fixture);
    watch();
  }
};

// The request as the module got it, and the answer whole: past a zero byte,
// with the charset the host derives from it.
TEST_F(HostObserver, SeesRequestAndWholeResponse) {
  load("table");
  host.request(true, "sjis", 0);
  host.request(true, "zero", 0);
  ASSERT_EQ(seen.size(), 2u);

  EXPECT_EQ(seen[0].request_charset, Charset::shift_jis);
  EXPECT_EQ(seen[0].response_charset, Charset::shift_jis);
  EXPECT_EQ(seen[1].request,
            "GET SHIORI/3.0\r\nCharset: Shift_JIS\r\nSecurityLevel: local\r\nID: zero\r\n"
            "Sender: palvane\r\n\r\n");
  const std::string zero = "SHIORI/3.0 200 OK\r\nCharset: UTF-8\r\nValue: a\0b\r\n\r\n"s;
  EXPECT_FALSE(seen[1].response_null);
  EXPECT_EQ(seen[1].response_length, static_cast<long>(zero.size()));
  EXPECT_EQ(seen[1].response, zero);
  EXPECT_EQ(seen[1].response_charset, Charset::utf8);
  EXPECT_GE(seen[1].microseconds, 0);
}

// The next request goes out in the charset the last answer named.
TEST_F(HostObserver, RequestCharsetFollowsTheModule) {
  load("table");
  for (const char* id : {"utf8", "x", "sjis", "x"}) host.request(true, id, 0);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].request_charset, Charset::utf8);
  EXPECT_NE(seen[1].request.find("Charset: UTF-8\r\n"), std::string::npos);
  EXPECT_EQ(seen[3].request_charset, Charset::shift_jis);
}

// Null block or negative length: reported as such, no bytes, charset kept.
TEST_F(HostObserver, ContractBreakingAnswers) {
  const struct {
    const char* fixture;
    bool null_block;
    long length;
  } cases[] = {{"null_response", true, 10}, {"negative_length", false, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    seen.clear();
    load(c.fixture);
    host.request(true, "utf8", 0);
    EXPECT_EQ(host.request(true, "broken", 0), u"err");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].response_null, c.null_block);
    EXPECT_EQ(seen[1].response_length, c.length);
    EXPECT_EQ(seen[1].response, "");
    EXPECT_EQ(seen[1].response_charset, Charset::utf8);
    host.unload();
  }
}

// No module, no exchange to report; taking the observer away stops the reports.
TEST_F(HostObserver, ReportsOnlyExchangesWhileSet) {
  load("table");
  host.request(true, "utf8", 0);
  host.unload();
  host.request(true, "utf8", 0);
  EXPECT_EQ(seen.size(), 1u);
  ASSERT_TRUE(host.load(module_file("table").c_str(), ""));
  host.set_observer(nullptr);
  host.request(true, "utf8", 0);
  EXPECT_EQ(seen.size(), 1u);
}

// Every call into the module is told before it is made and once it returned,
// with the ID of a request; the same host with no watcher calls nothing else.
TEST_F(HostObserver, CallWatcherSeesEveryCallIntoTheModule) {
  std::vector<std::string> calls;
  host.set_call_watcher([&calls](const ModuleCall* call) {
    if (call == nullptr) {
      calls.push_back("returned");
    } else {
      std::string id(call->id.begin(), call->id.end());
      calls.push_back(std::string(call->export_name) + (id.empty() ? "" : " " + id));
    }
  });
  load("table");
  host.request(false, "OnBoot", 0);
  host.unload();
  // Releasing the library runs the module's exit-time code: a call too.
  const std::vector<std::string> expected = {"load",   "returned", "request OnBoot", "returned",
                                             "unload", "returned", "FreeLibrary",    "returned"};
  EXPECT_EQ(calls, expected);

  host.set_call_watcher(nullptr);
  load("table");
  host.request(true, "version", 0);
  EXPECT_EQ(calls.size(), expected.size());
}

}  // namespace
