/*
 * Aligns expected lines with actual ones and turns the alignment into a unified diff or an updated
 * list of lines. edit_script strips the common head and tail and searches only the middle; the
 * other two entry points replay its edits through steps_of to recover positions on both sides.
 * They must therefore get the same two lists the edits were computed from. Lines count as equal
 * when the expected one matches, so a pattern can pair with a different text.
 */
#include "check/diff.h"

#include <algorithm>

#include "text/text.h"

namespace {

// Beyond this the search would keep too much: d steps keep about d² cells.
constexpr int kMaxEdits = 1000;
constexpr std::size_t kContext = 3;

using Trace = std::vector<std::vector<int>>;

// Walks Myers' trace back from (n, m), appending the edits in order.
void backtrack(const Trace& trace, int n, int m, std::vector<Edit>& edits) {
  std::vector<Edit> reversed;
  int x = n, y = m;
  for (int d = static_cast<int>(trace.size()) - 1; d >= 0; --d) {
    const std::vector<int>& v = trace[d];
    // Row d holds diagonals -d-1 to d+1, so diagonal k sits at index k + d + 1.
    auto furthest = [&v, d](int k) { return v[k + d + 1]; };
    const int k = x - y;
    // The same test as in shortest_edits, ties included; otherwise the walk would leave the path
    // the search took.
    const bool down = k == -d || (k != d && furthest(k - 1) < furthest(k + 1));
    const int prev_k = down ? k + 1 : k - 1;
    const int prev_x = furthest(prev_k), prev_y = prev_x - prev_k;
    for (; x > prev_x && y > prev_y; --x, --y) reversed.push_back(Edit::same);
    // Step 0 has no edit before it: its previous point is (0, -1), and the loop above has already
    // walked back to (0, 0).
    if (d > 0) reversed.push_back(down ? Edit::added : Edit::removed);
    x = prev_x;
    y = prev_y;
  }
  edits.insert(edits.end(), reversed.rbegin(), reversed.rend());
}

// Myers' greedy search for the shortest edit script between n and m lines;
// false when it needs more than kMaxEdits edits.
template <typename Same>
bool shortest_edits(int n, int m, Same same, std::vector<Edit>& edits) {
  const int max = std::min(n + m, kMaxEdits);
  // Diagonals -max-1 to max+1 are read, which this offset maps to 0 to 2 * max + 2.
  const int offset = max + 1;
  std::vector<int> v(2 * max + 3, 0);  // v[offset + k]: the furthest x on diagonal k
  Trace trace;
  for (int d = 0; d <= max; ++d) {
    // Copied before step d writes, so the row holds what step d - 1 reached.
    trace.emplace_back(v.begin() + (offset - d - 1), v.begin() + (offset + d + 2));
    // After d edits only diagonals of d's parity are reachable, so the neighbours read here still
    // hold step d - 1.
    for (int k = -d; k <= d; k += 2) {
      const bool down = k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]);
      // Down takes an actual line (added) and leaves x; right skips an expected line (removed).
      // Either may overshoot an end, so the loop below checks bounds before comparing.
      int x = down ? v[offset + k + 1] : v[offset + k - 1] + 1;
      int y = x - k;
      for (; x < n && y < m && same(x, y); ++x, ++y) {
      }
      v[offset + k] = x;
      if (x >= n && y >= m) {
        backtrack(trace, n, m, edits);
        return true;
      }
    }
  }
  return false;
}

// With 4 lines before, counts 0, 1 and 3 give "4,0", "5" and "5,3".
std::u16string range(std::size_t before, std::size_t count) {
  // An empty range names the line before it, as diff does.
  std::u16string text = decimal(static_cast<long long>(count == 0 ? before : before + 1));
  if (count != 1) text += u"," + decimal(static_cast<long long>(count));
  return text;
}

struct Step {
  Edit edit;
  std::size_t expected, actual;  // lines of each side before this step
};

// Removed, added, same start at (0, 0), (1, 0) and (1, 1): an added line does not advance the
// expected side, nor a removed one the actual side.
std::vector<Step> steps_of(const std::vector<Edit>& edits) {
  std::vector<Step> steps;
  steps.reserve(edits.size());
  std::size_t e = 0, a = 0;
  for (const Edit edit : edits) {
    steps.push_back({edit, e, a});
    if (edit != Edit::added) ++e;
    if (edit != Edit::removed) ++a;
  }
  return steps;
}

// One past the last change of the hunk whose first change is at `first`:
// changes closer than twice the context share a hunk.
std::size_t hunk_changes_end(const std::vector<Step>& steps, std::size_t first) {
  std::size_t end = first + 1;
  for (std::size_t j = end; j < steps.size();) {
    if (steps[j].edit != Edit::same) {
      end = ++j;
      continue;
    }
    std::size_t run_end = j;
    while (run_end < steps.size() && steps[run_end].edit == Edit::same) ++run_end;
    // Six unchanged lines are all context and join two changes; seven would leave one line out, so
    // the hunk ends.
    if (run_end == steps.size() || run_end - j > 2 * kContext) break;
    j = run_end;
  }
  return end;
}

}  // namespace

std::vector<Edit> edit_script(const std::vector<ExpectedLine>& expected, const Lines& actual) {
  const std::size_t n = expected.size(), m = actual.size();
  auto same = [&](std::size_t i, std::size_t j) { return expected[i].matches(actual[j]); };
  std::size_t head = 0, tail = 0;
  while (head < n && head < m && same(head, head)) ++head;
  while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;

  std::vector<Edit> edits(head, Edit::same);
  const int middle_n = static_cast<int>(n - head - tail), middle_m = static_cast<int>(m - head - tail);
  auto middle_same = [&](int i, int j) { return same(head + i, head + j); };
  // A failed search has appended nothing, so the whole middle can be written as removed, then
  // added.
  if (!shortest_edits(middle_n, middle_m, middle_same, edits)) {
    edits.insert(edits.end(), middle_n, Edit::removed);
    edits.insert(edits.end(), middle_m, Edit::added);
  }
  edits.insert(edits.end(), tail, Edit::same);
  return edits;
}

Lines unified_diff(const std::vector<ExpectedLine>& expected, const Lines& actual,
                   const std::vector<Edit>& edits) {
  const std::vector<Step> steps = steps_of(edits);
  Lines out;
  for (std::size_t i = 0; i < steps.size();) {
    if (steps[i].edit == Edit::same) {
      ++i;
      continue;
    }
    // This cannot reach into the previous hunk: with changes at steps 10 and 18, the first stops
    // at 14 and the next begins at 15.
    const std::size_t begin = i >= kContext ? i - kContext : 0;
    const std::size_t stop = std::min(steps.size(), hunk_changes_end(steps, i) + kContext);
    std::size_t expected_count = 0, actual_count = 0;
    for (std::size_t j = begin; j < stop; ++j) {
      expected_count += steps[j].edit != Edit::added;
      actual_count += steps[j].edit != Edit::removed;
    }
    out.push_back(u"@@ -" + range(steps[begin].expected, expected_count) + u" +" +
                  range(steps[begin].actual, actual_count) + u" @@");
    for (std::size_t j = begin; j < stop; ++j) {
      const Step& s = steps[j];
      if (s.edit == Edit::added) {
        out.push_back(u"+" + actual[s.actual]);
      } else {
        // An unchanged line shows the expected text, so a pattern appears as written, not as what
        // it matched.
        out.push_back((s.edit == Edit::same ? u" " : u"-") + expected[s.expected].text());
      }
    }
    i = stop;
  }
  return out;
}

Lines updated_lines(const std::vector<ExpectedLine>& expected, const Lines& actual,
                    const std::vector<Edit>& edits) {
  Lines lines;
  for (const Step& s : steps_of(edits)) {
    // Matched patterns survive the update; removed lines are dropped.
    if (s.edit == Edit::same) lines.push_back(expected[s.expected].text());
    if (s.edit == Edit::added) lines.push_back(actual[s.actual]);
  }
  return lines;
}
