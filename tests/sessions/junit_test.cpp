// The JUnit report: counts, times and text that XML can hold.
#include "sessions/junit.h"

#include <gtest/gtest.h>

namespace {

TEST(Junit, OneCasePerSessionWithTheDiffAsFailure) {
  // The times are sums of powers of two, so the total of 0.875 is exact and prints without
  // rounding trouble.
  std::vector<CaseReport> cases(4);
  cases[0] = {u"tests/a&b.txt", 0.25, true, u"", u"", u"", false};
  // Covers the escapes: markup characters become entities, the \x01 that XML 1.0 forbids becomes
  // U+FFFD, and the carriage return becomes &#13;, because a parser would turn a bare CR LF into
  // LF.
  cases[1] = {u"tests/<c>.txt",      0.5,  false, u"-\"x\"\n+y\x01\r\n", u"line 2",
              u"palvane: crashed\n", false};
  // A passing case still carries its note, as system-err and without a failure element.
  cases[2] = {u"d.txt", 0.125, true, u"", u"", u"a note\n", false};
  // Not passed but not run either: counted as skipped, not among the failures.
  cases[3] = {u"e.txt", 0, false, u"", u"", u"", true};
  EXPECT_EQ(
      junit_xml(cases),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<testsuites tests=\"4\" failures=\"1\" skipped=\"1\" time=\"0.875\">\n"
      "  <testsuite name=\"palvane\" tests=\"4\" failures=\"1\" skipped=\"1\" time=\"0.875\">\n"
      "    <testcase classname=\"palvane\" name=\"tests/a&amp;b.txt\" time=\"0.250\"/>\n"
      "    <testcase classname=\"palvane\" name=\"tests/&lt;c&gt;.txt\" time=\"0.500\">\n"
      "      <failure message=\"line 2\">-&quot;x&quot;\n"
      "+y\xEF\xBF\xBD&#13;\n</failure>\n"
      "      <system-err>palvane: crashed\n</system-err>\n"
      "    </testcase>\n"
      "    <testcase classname=\"palvane\" name=\"d.txt\" time=\"0.125\">\n"
      "      <system-err>a note\n</system-err>\n"
      "    </testcase>\n"
      "    <testcase classname=\"palvane\" name=\"e.txt\" time=\"0.000\">\n"
      "      <skipped message=\"not run\"/>\n"
      "    </testcase>\n"
      "  </testsuite>\n"
      "</testsuites>\n");
}

}  // namespace
