#include "sessions/diff.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "text/text.h"

namespace {

constexpr std::size_t kContext = 3;

using Index = std::ptrdiff_t;

// Whether expected line i and actual line j are the same, asked many times:
// texts compare by number, and each pattern is tried on each distinct text
// at most once, within one budget.
class Sameness {
 public:
  Sameness(const std::vector<ExpectedLine>& expected, const Lines& actual) : expected_(expected) {
    std::unordered_map<std::u16string_view, std::uint32_t> ids;
    auto id_of = [&](std::u16string_view text) {
      const auto [it, added] = ids.emplace(text, static_cast<std::uint32_t>(texts_.size()));
      if (added) texts_.emplace_back(text);
      return it->second;
    };
    for (const std::u16string& line : actual) actual_id_.push_back(id_of(line));
    for (const ExpectedLine& line : expected) expected_id_.push_back(id_of(line.text()));
  }

  bool operator()(Index i, Index j) {
    const std::uint32_t e = expected_id_[i], a = actual_id_[j];
    if (e == a) return true;
    if (!expected_[i].is_pattern()) return false;
    const auto [it, added] = known_.try_emplace(static_cast<std::uint64_t>(e) << 32 | a, false);
    if (added) it->second = expected_[i].matches(texts_[a], budget_);
    return it->second;
  }

 private:
  const std::vector<ExpectedLine>& expected_;
  std::vector<ActualLine> texts_;  // by id: equal ids, equal texts
  std::vector<std::uint32_t> expected_id_, actual_id_;
  std::unordered_map<std::uint64_t, bool> known_;
  std::uint64_t budget_ = kMatchBudget;
};

// Myers' linear-space diff: the middle of a shortest edit path splits the
// box in two, until each part is only removals or only additions. Marks
// the expected lines removed and the actual lines added. The search keeps
// two rows of furthest points, and a box waits on a list rather than on the
// stack. Past `too_expensive` edits in one box it splits at the point that
// got furthest instead (as GNU diff does): still a valid script, close to
// the shortest, in bounded time.
class LinearDiff {
 public:
  LinearDiff(Index n, Index m, Sameness& same)
      : same_(same),
        removed_(n, false),
        added_(m, false),
        forward_(n + m + 3),
        backward_(n + m + 3),
        offset_(m + 1) {
    for (Index diagonals = n + m + 3; diagonals != 0; diagonals >>= 2) too_expensive_ <<= 1;
    too_expensive_ = std::max<Index>(too_expensive_, 256);
  }

  void run(Index n, Index m) {
    std::vector<Box> boxes{{0, n, 0, m, false}};
    while (!boxes.empty()) {
      Box box = boxes.back();
      boxes.pop_back();
      split(box, boxes);
    }
  }

  std::vector<Edit> edits() const {
    std::vector<Edit> edits;
    edits.reserve(removed_.size() + added_.size());
    std::size_t i = 0, j = 0;
    while (i < removed_.size() || j < added_.size()) {
      if (i < removed_.size() && removed_[i]) {
        edits.push_back(Edit::removed);
        ++i;
      } else if (j < added_.size() && added_[j]) {
        edits.push_back(Edit::added);
        ++j;
      } else {
        edits.push_back(Edit::same);
        ++i;
        ++j;
      }
    }
    return edits;
  }

 private:
  struct Box {
    Index xoff, xlim, yoff, ylim;
    bool minimal;  // no cut short: a short path is known to be there
  };
  struct Split {
    Index x, y;
    bool lo_minimal, hi_minimal;
  };

  void split(Box b, std::vector<Box>& boxes) {
    while (b.xoff < b.xlim && b.yoff < b.ylim && same_(b.xoff, b.yoff)) ++b.xoff, ++b.yoff;
    while (b.xoff < b.xlim && b.yoff < b.ylim && same_(b.xlim - 1, b.ylim - 1)) --b.xlim, --b.ylim;
    if (b.xoff == b.xlim || b.yoff == b.ylim) {
      std::fill(removed_.begin() + b.xoff, removed_.begin() + b.xlim, true);
      std::fill(added_.begin() + b.yoff, added_.begin() + b.ylim, true);
      return;
    }
    const Split s = middle(b);
    if ((s.x == b.xoff && s.y == b.yoff) || (s.x == b.xlim && s.y == b.ylim)) {
      // Cannot happen with a sound search; never loop on the same box.
      std::fill(removed_.begin() + b.xoff, removed_.begin() + b.xlim, true);
      std::fill(added_.begin() + b.yoff, added_.begin() + b.ylim, true);
      return;
    }
    boxes.push_back({b.xoff, s.x, b.yoff, s.y, s.lo_minimal});
    boxes.push_back({s.x, b.xlim, s.y, b.ylim, s.hi_minimal});
  }

  Index& fd(Index k) { return forward_[k + offset_]; }
  Index& bd(Index k) { return backward_[k + offset_]; }

  // Where a shortest path from (xoff, yoff) to (xlim, ylim) crosses its
  // middle, k = x - y naming the diagonals.
  Split middle(const Box& b) {
    const Index dmin = b.xoff - b.ylim, dmax = b.xlim - b.yoff;
    const Index fmid = b.xoff - b.yoff, bmid = b.xlim - b.ylim;
    Index fmin = fmid, fmax = fmid, bmin = bmid, bmax = bmid;
    const bool odd = (fmid - bmid) & 1;
    fd(fmid) = b.xoff;
    bd(bmid) = b.xlim;
    for (Index c = 1;; ++c) {
      if (fmin > dmin)
        fd(--fmin - 1) = -1;
      else
        ++fmin;
      if (fmax < dmax)
        fd(++fmax + 1) = -1;
      else
        --fmax;
      for (Index k = fmax; k >= fmin; k -= 2) {
        const Index lo = fd(k - 1), hi = fd(k + 1);
        Index x = lo >= hi ? lo + 1 : hi, y = x - k;
        while (x < b.xlim && y < b.ylim && same_(x, y)) ++x, ++y;
        fd(k) = x;
        if (odd && bmin <= k && k <= bmax && bd(k) <= x) return {x, y, true, true};
      }
      if (bmin > dmin)
        bd(--bmin - 1) = kFar;
      else
        ++bmin;
      if (bmax < dmax)
        bd(++bmax + 1) = kFar;
      else
        --bmax;
      for (Index k = bmax; k >= bmin; k -= 2) {
        const Index lo = bd(k - 1), hi = bd(k + 1);
        Index x = lo < hi ? lo : hi - 1, y = x - k;
        while (x > b.xoff && y > b.yoff && same_(x - 1, y - 1)) --x, --y;
        bd(k) = x;
        if (!odd && fmin <= k && k <= fmax && x <= fd(k)) return {x, y, true, true};
      }
      if (!b.minimal && c >= too_expensive_) return furthest(b, fmin, fmax, bmin, bmax);
    }
  }

  // The point either search got furthest to, for a box too costly to search
  // to the end; the part behind it is known to be short.
  Split furthest(const Box& b, Index fmin, Index fmax, Index bmin, Index bmax) {
    Index fxy = -1, fx = 0;
    for (Index k = fmax; k >= fmin; k -= 2) {
      Index x = std::min(fd(k), b.xlim), y = x - k;
      if (y > b.ylim) x = b.ylim + k, y = b.ylim;
      if (fxy < x + y) fxy = x + y, fx = x;
    }
    Index bxy = kFar, bx = 0;
    for (Index k = bmax; k >= bmin; k -= 2) {
      Index x = std::max(b.xoff, bd(k)), y = x - k;
      if (y < b.yoff) x = b.yoff + k, y = b.yoff;
      if (x + y < bxy) bxy = x + y, bx = x;
    }
    if ((b.xlim + b.ylim) - bxy < fxy - (b.xoff + b.yoff)) return {fx, fxy - fx, true, false};
    return {bx, bxy - bx, false, true};
  }

  static constexpr Index kFar = std::numeric_limits<Index>::max();

  Sameness& same_;
  std::vector<bool> removed_, added_;
  std::vector<Index> forward_, backward_;  // furthest x on each diagonal
  Index offset_;
  Index too_expensive_ = 1;
};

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
    if (run_end == steps.size() || run_end - j > 2 * kContext) break;
    j = run_end;
  }
  return end;
}

}  // namespace

std::vector<Edit> edit_script(const std::vector<ExpectedLine>& expected, const Lines& actual) {
  // A session that passes, as most do, has every line alike: no search.
  const bool alike =
      expected.size() == actual.size() &&
      std::equal(expected.begin(), expected.end(), actual.begin(),
                 [](const ExpectedLine& e, const std::u16string& a) { return e.text() == a; });
  if (alike) return std::vector<Edit>(expected.size(), Edit::same);
  const Index n = static_cast<Index>(expected.size()), m = static_cast<Index>(actual.size());
  Sameness same(expected, actual);
  LinearDiff diff(n, m, same);
  diff.run(n, m);
  return diff.edits();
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
    if (s.edit == Edit::same) lines.push_back(expected[s.expected].text());
    if (s.edit == Edit::added) lines.push_back(actual[s.actual]);
  }
  return lines;
}
