// What every host test starts from: a directory of its own, which is the
// current one, and a fresh host.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture_support.h"

// A copy of what the observer was handed, which lives only during the call.
struct Seen {
  std::string request;
  Charset request_charset;
  bool response_null = false;
  long response_length = 0;
  std::string response;
  Charset response_charset;
  long long microseconds = -1;
};

class HostFixture : public ::testing::Test {
 protected:
  // Copies the fixture module into the directory and loads it.
  void load(const char* fixture) {
    copy_fixture(fixture, temp.path());
    ASSERT_TRUE(host.load(module_file(fixture).c_str(), ""));
  }

  // The requests the recorder fixtures logged, in order.
  std::vector<std::string> requests_sent() {
    std::vector<std::string> sent;
    for (const Record& record : read_log(temp.path())) {
      if (record.kind == "request") sent.push_back(record.bytes);
    }
    return sent;
  }

  // Keeps a copy of every exchange from now on in `seen`.
  void watch() {
    host.set_observer([this](const ShioriExchange& e) {
      seen.push_back({std::string(e.request), e.request_charset, e.response_null, e.response_length,
                      std::string(e.response), e.response_charset, e.microseconds});
    });
  }

  TempDir temp;
  CurrentDir cwd{temp.path()};
  CShiori host{"palvane"};
  std::vector<Seen> seen;
};
