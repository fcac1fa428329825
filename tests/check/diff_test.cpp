// The diff of expected and actual lines, and the lines an update writes.
#include "check/diff.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "text/text.h"

namespace {

std::vector<ExpectedLine> expected_lines(const Lines& lines) {
  return std::vector<ExpectedLine>(lines.begin(), lines.end());
}

// Both ends are included, so 0 to 3999 gives 4000 lines, no two alike.
Lines numbered(int from, int to) {
  Lines lines;
  for (int i = from; i <= to; ++i) lines.push_back(u"line " + decimal(i));
  return lines;
}

TEST(Diff, UnifiedHunks) {
  Lines ten = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"};
  Lines changed_middle = ten;
  changed_middle[4] = u"five";
  Lines far_apart = ten;
  far_apart[0] = u"one";
  far_apart[9] = u"ten";
  Lines close = ten;
  close[1] = u"two";
  close[8] = u"nine";
  const struct {
    const char* what;
    Lines expected, actual, diff;
  } cases[] = {
      {"the same", ten, ten, {}},
      {"one line changed, three lines of context",
       ten,
       changed_middle,
       {u"@@ -2,7 +2,7 @@", u" 2", u" 3", u" 4", u"-5", u"+five", u" 6", u" 7", u" 8"}},
      {"changes more than six lines apart: two hunks",
       ten,
       far_apart,
       {u"@@ -1,4 +1,4 @@", u"-1", u"+one", u" 2", u" 3", u" 4", u"@@ -7,4 +7,4 @@", u" 7", u" 8",
        u" 9", u"-10", u"+ten"}},
      {"changes six lines apart: one hunk",
       ten,
       close,
       {u"@@ -1,10 +1,10 @@", u" 1", u"-2", u"+two", u" 3", u" 4", u" 5", u" 6", u" 7", u" 8",
        u"-9", u"+nine", u" 10"}},
      {"a line added first", {u"a", u"b"}, {u"x", u"a", u"b"}, {u"@@ -1,2 +1,3 @@", u"+x", u" a", u" b"}},
      {"the last line gone", {u"a", u"b", u"c"}, {u"a", u"b"}, {u"@@ -1,3 +1,2 @@", u" a", u" b", u"-c"}},
      {"nothing expected", {}, {u"a"}, {u"@@ -0,0 +1 @@", u"+a"}},
      {"nothing printed", {u"a", u"b"}, {}, {u"@@ -1,2 +0,0 @@", u"-a", u"-b"}},
      {"a pattern that matches is context",
       {u"a", u"\\d+ (re)", u"c"},
       {u"a", u"42", u"d"},
       {u"@@ -1,3 +1,3 @@", u" a", u" \\d+ (re)", u"-c", u"+d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ExpectedLine> expected = expected_lines(c.expected);
    // A matching pattern appears in the diff with its own text, \d+ (re), not the 42 it matched.
    EXPECT_EQ(unified_diff(expected, c.actual, edit_script(expected, c.actual)), c.diff);
  }
}

// An update takes the actual lines except where a pattern matches: "= \d+ us (re)" stays for "= 12
// us", but "n: \d+ (re)" gives way to "n: none".
TEST(Diff, UpdateKeepsMatchingPatterns) {
  const struct {
    const char* what;
    Lines expected, actual, updated;
  } cases[] = {
      {"a pattern that still matches stays",
       {u"version: * (glob)", u"OnTalk: a", u"= \\d+ us (re)"},
       {u"version: 2.0", u"OnTalk: b", u"= 12 us"},
       {u"version: * (glob)", u"OnTalk: b", u"= \\d+ us (re)"}},
      {"a pattern that no longer matches goes",
       {u"n: \\d+ (re)", u"x"},
       {u"n: none", u"x"},
       {u"n: none", u"x"}},
      {"lines added and removed", {u"a", u"b", u"c"}, {u"b", u"c", u"d"}, {u"b", u"c", u"d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ExpectedLine> expected = expected_lines(c.expected);
    EXPECT_EQ(updated_lines(expected, c.actual, edit_script(expected, c.actual)), c.updated);
  }
}

TEST(Diff, ShortestEditsAndBeyond) {
  // A few changes among many lines: only those are edits.
  Lines expected = numbered(0, 3999), actual = expected;
  actual.erase(actual.begin() + 1000);
  actual.insert(actual.begin() + 2000, u"new");
  actual[3000] = u"changed";
  std::vector<Edit> edits = edit_script(expected_lines(expected), actual);
  EXPECT_EQ(std::count_if(edits.begin(), edits.end(), [](Edit e) { return e != Edit::same; }), 4);
  EXPECT_EQ(updated_lines(expected_lines(expected), actual, edits), actual);

  // Nothing in common and too far apart to search: all removed, then all added.
  const Lines others(1500, u"other");
  edits = edit_script(expected_lines(numbered(0, 1499)), others);
  // The indexing below needs this size, 1500 removed plus 1500 added. Any script would be as long
  // here, so the next two checks are what pin the order: 1499 is the last removal, 1500 the first
  // addition.
  ASSERT_EQ(edits.size(), 3000u);
  EXPECT_EQ(edits[1499], Edit::removed);
  EXPECT_EQ(edits[1500], Edit::added);
  EXPECT_EQ(updated_lines(expected_lines(numbered(0, 1499)), others, edits), others);
}

}  // namespace
