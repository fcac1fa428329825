// The JUnit XML report that CI services show: one test case per session file.
#pragma once

#include <string>
#include <vector>

struct CaseReport {
  std::u16string name;  // the session file, as given
  double seconds = 0;
  bool passed = false;
  std::u16string failure;  // what differs, when it did not pass
  std::u16string message;  // the failure in one line
  std::u16string errors;   // what was said on standard error about it
  bool skipped = false;    // it did not run
};

// The report as UTF-8 XML. Characters XML cannot hold become U+FFFD.
std::string junit_xml(const std::vector<CaseReport>& cases);
