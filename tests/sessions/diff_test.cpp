// The diff of expected and actual lines, and the lines an update writes.
#include "sessions/diff.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "text/text.h"

namespace {

// Each text goes through the ExpectedLine constructor, so one ending in " (re)" or " (glob)" can
// act as a pattern, while the actual lines stay plain strings.
std::vector<ExpectedLine> expected_lines(const Lines& lines) {
  return std::vector<ExpectedLine>(lines.begin(), lines.end());
}

// Both ends are included: numbered(0, 3999) gives 4,000 lines, and `from` above `to` gives none.
// No two of the lines are equal.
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
  // `diff` pins the header forms too: a side with no lines is written "0,0", and a count of 1 is
  // dropped, as in "+1". Equal sides give no output at all, not even a header.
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
      {"a line added first",
       {u"a", u"b"},
       {u"x", u"a", u"b"},
       {u"@@ -1,2 +1,3 @@", u"+x", u" a", u" b"}},
      {"the last line gone",
       {u"a", u"b", u"c"},
       {u"a", u"b"},
       {u"@@ -1,3 +1,2 @@", u" a", u" b", u"-c"}},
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
    EXPECT_EQ(unified_diff(expected, c.actual, edit_script(expected, c.actual)), c.diff);
  }
}

// A line the script calls same is written back as the expected text, so a pattern survives. An
// added line is written from the actual text, and a removed one is dropped.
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

// Whether the edits turn `expected` into `actual`: every same line matches,
// and all lines of both sides are used, in order.
::testing::AssertionResult turns_into(const std::vector<ExpectedLine>& expected,
                                      const Lines& actual, const std::vector<Edit>& edits) {
  // `i` and `j` count the lines used so far of `expected` and `actual`. A same edit uses one of
  // each, a removed one only an expected line, an added one only an actual line.
  std::size_t i = 0, j = 0;
  for (std::size_t at = 0; at < edits.size(); ++at) {
    const bool uses_expected = edits[at] != Edit::added, uses_actual = edits[at] != Edit::removed;
    // This has to come before the match below, which indexes both sides with `i` and `j`.
    if ((uses_expected && i == expected.size()) || (uses_actual && j == actual.size()))
      return ::testing::AssertionFailure() << "edit " << at << " runs past the lines";
    if (edits[at] == Edit::same && !expected[i].matches(actual[j]))
      return ::testing::AssertionFailure() << "edit " << at << " keeps lines that differ";
    i += uses_expected;
    j += uses_actual;
  }
  // A script that stops early passes every check in the loop, so the leftovers are checked here.
  if (i != expected.size() || j != actual.size())
    return ::testing::AssertionFailure() << "lines left over: " << expected.size() - i
                                         << " expected, " << actual.size() - j << " actual";
  return ::testing::AssertionSuccess();
}

// Every other line of `lines` changed.
Lines every_other_changed(Lines lines) {
  // Starts at index 0, so 20,000 lines get 10,000 changes, each one line removed and one added:
  // 20,000 edits. Single unchanged lines between them never split the hunk.
  for (std::size_t i = 0; i < lines.size(); i += 2) lines[i] += u" changed";
  return lines;
}

// A change every `every` lines: in turn a line gone, one added and one changed.
Lines scattered_changes(Lines lines, std::size_t every) {
  // Works from the last line back, so that an erase or insert does not shift the places still to
  // be changed. The first `every` lines stay untouched, and the loop condition keeps the unsigned
  // `i` from wrapping. Needs at least one line and an `every` above 0.
  for (std::size_t i = lines.size() - 1, n = 0; i >= every; i -= every, ++n) {
    if (n % 3 == 0) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    if (n % 3 == 1) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), u"new");
    if (n % 3 == 2) lines[i] += u" changed";
  }
  return lines;
}

TEST(Diff, ValidAndSmallWhateverTheDistance) {
  Lines three_changes = numbered(0, 3999);
  three_changes.erase(three_changes.begin() + 1000);
  three_changes.insert(three_changes.begin() + 2000, u"new");
  three_changes[3000] = u"changed";
  Lines block_moved = numbered(0, 2999);
  std::rotate(block_moved.begin() + 100, block_moved.begin() + 1100, block_moved.begin() + 1200);
  Lines session = numbered(0, 1417);  // with a pattern line every tenth
  // Each of these patterns matches any numbered line, so the search meets many possible pairings.
  // The scattered changes fall on indexes ending in 7 and leave the pattern positions alone.
  for (std::size_t i = 0; i < session.size(); i += 10) session[i] = u"line \\d+ (re)";
  const struct {
    const char* what;
    Lines expected, actual;
    // An upper limit, not an exact count. For 5,000 lines and a change every 25 there are 199
    // changes: 67 lines gone, 66 added and 66 replaced, so 67 + 66 + 132 = 265 edits against a
    // limit of 266.
    std::size_t most_edits;  // lines removed or added
    std::size_t largest_hunk;
  } cases[] = {
      {"three changes among many lines", numbered(0, 3999), three_changes, 4, 8},
      {"a change every 25 lines of 5,000", numbered(0, 4999),
       scattered_changes(numbered(0, 4999), 25), 266, 9},
      {"a session with patterns, a change every 10 lines", session,
       scattered_changes(numbered(0, 1417), 10), 189, 9},
      {"a block of 100 lines moved by 1,000", numbered(0, 2999), block_moved, 200, 106},
      {"nothing in common", numbered(0, 1499), Lines(1500, u"other"), 3000, 3000},
      // Far more edits than the search follows to the end: still close to
      // the shortest script, in small hunks.
      {"a change every 10 lines of 20,000", numbered(0, 19999),
       scattered_changes(numbered(0, 19999), 10), 2666, 9},
      {"every other line of 20,000 changed", numbered(0, 19999),
       every_other_changed(numbered(0, 19999)), 20000, 20000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ExpectedLine> expected = expected_lines(c.expected);
    const std::vector<Edit> edits = edit_script(expected, c.actual);
    // Ends the whole test on a bad script, since the diff and the update below are built from it.
    ASSERT_TRUE(turns_into(expected, c.actual, edits));
    EXPECT_LE(std::count_if(edits.begin(), edits.end(), [](Edit e) { return e != Edit::same; }),
              static_cast<std::ptrdiff_t>(c.most_edits));
    std::size_t largest_hunk = 0;
    for (const std::u16string& line : unified_diff(expected, c.actual, edits)) {
      // Lines of text in the diff start with a space, "-" or "+", so "@@" at position 0 marks a
      // header. A count of 1 has no comma and goes unseen, which cannot matter against these
      // limits.
      if (line.rfind(u"@@", 0) != 0) continue;
      // "@@ -FROM,COUNT +FROM,COUNT @@": the larger count.
      const std::string header = utf8_bytes(line);
      for (std::size_t comma = header.find(','); comma != std::string::npos;
           comma = header.find(',', comma + 1))
        largest_hunk = std::max<std::size_t>(largest_hunk, std::stoul(header.substr(comma + 1)));
    }
    EXPECT_LE(largest_hunk, c.largest_hunk);
    // Same and added edits give one line each and removed ones none.
    EXPECT_EQ(updated_lines(expected, c.actual, edits).size(),
              static_cast<std::size_t>(std::count(edits.begin(), edits.end(), Edit::same) +
                                       std::count(edits.begin(), edits.end(), Edit::added)));
  }
}

}  // namespace
