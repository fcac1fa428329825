// The JUnit report: counts, times and text that XML can hold.
#include "check/junit.h"

#include <gtest/gtest.h>

namespace {

// Compares the whole report for one passing and one failing session byte for byte, so a change in
// layout, attribute order or escaping fails here.
TEST(Junit, OneCasePerSessionWithTheDiffAsFailure) {
  const std::vector<CaseReport> cases = {
      {u"tests/a&b.txt", 0.25, true, u""},
      {u"tests/<c>.txt", 0.5, false, u"-\"x\"\n+y\x01\r\n"},
  };
  // The times add up: 0.25 + 0.5 gives 0.750. XML 1.0 cannot hold U+0001 even escaped, so U+FFFD
  // takes its place.
  EXPECT_EQ(junit_xml(cases),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<testsuites tests=\"2\" failures=\"1\" time=\"0.750\">\n"
            "  <testsuite name=\"palvane\" tests=\"2\" failures=\"1\" time=\"0.750\">\n"
            "    <testcase classname=\"palvane\" name=\"tests/a&amp;b.txt\" time=\"0.250\"/>\n"
            "    <testcase classname=\"palvane\" name=\"tests/&lt;c&gt;.txt\" time=\"0.500\">\n"
            "      <failure message=\"the session differs\">-&quot;x&quot;\n"
            "+y\xEF\xBF\xBD&#13;\n</failure>\n"
            "    </testcase>\n"
            "  </testsuite>\n"
            "</testsuites>\n");
}

}  // namespace
