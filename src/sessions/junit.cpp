/*
 * Builds the whole report as one string in two passes over the cases: the first sums the counts
 * and the time, which the opening tags need before any case is written, and the second writes the
 * cases in their given order. Text from a case goes through one escaping step, which also turns it
 * into UTF-8.
 */
#include "sessions/junit.h"

#include <cstdio>

#include "sessions/session.h"

namespace {

// XML 1.0 allows tab, LF, CR and the characters from U+0020 on (less two).
bool xml_allows(char16_t c) {
  return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == 9 || c == 10 || c == 13;
}

std::string escaped(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    switch (c) {
      case u'&':
        out += u"&amp;";
        break;
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        out += u"&gt;";
        break;
      // Needed because the same escaping serves attribute values, where a bare quote would end the
      // value.
      case u'"':
        out += u"&quot;";
        break;
      case u'\r':
        out += u"&#13;";
        break;  // a bare CR would be read as a line end
      default:
        // Halves of a surrogate pair are above 0x20 and pass unchanged, so the pair reaches
        // utf8_bytes whole.
        out += xml_allows(c) ? c : u'\uFFFD';
    }
  }
  return utf8_bytes(out);  // lone surrogates become U+FFFD there
}

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", s);
  return text;
}

}  // namespace

std::string junit_xml(const std::vector<CaseReport>& cases) {
  std::size_t failures = 0, skipped = 0;
  double total = 0;
  for (const CaseReport& c : cases) {
    skipped += c.skipped;
    // A skipped case has not passed either, so it is excluded here: one passed, one failed and one
    // skipped give failures 1, skipped 1.
    failures += !c.passed && !c.skipped;
    total += c.seconds;
  }
  std::string counts = " tests=\"" + std::to_string(cases.size()) + "\" failures=\"" +
                       std::to_string(failures) + "\"";
  if (skipped != 0) counts += " skipped=\"" + std::to_string(skipped) + "\"";
  // Rounded after summing: three cases of 0.0004 s each show 0.000, their total 0.001.
  counts += " time=\"" + seconds(total) + "\"";
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  xml += "<testsuites" + counts + ">\n";
  xml += "  <testsuite name=\"palvane\"" + counts + ">\n";
  for (const CaseReport& c : cases) {
    xml += "    <testcase classname=\"palvane\" name=\"" + escaped(c.name) + "\" time=\"" +
           seconds(c.seconds) + "\"";
    // A passed case with error output stays open to hold its system-err.
    if (c.passed && c.errors.empty()) {
      xml += "/>\n";
      continue;
    }
    xml += ">\n";
    if (c.skipped) {
      xml += "      <skipped message=\"not run\"/>\n";
    } else if (!c.passed) {
      xml += "      <failure message=\"" + escaped(c.message) + "\">" + escaped(c.failure) +
             "</failure>\n";
    }
    if (!c.errors.empty()) xml += "      <system-err>" + escaped(c.errors) + "</system-err>\n";
    xml += "    </testcase>\n";
  }
  xml += "  </testsuite>\n</testsuites>\n";
  return xml;
}
