/*
 * Counts each answer under a digest of its whole text and lists its time, then prints totals, the
 * most frequent answers and the times. An answer's place is the length of the time list before its
 * own time is pushed, so add reads that length first. report_times relies on report returning
 * early when there are no answers, since it reads elements of the list.
 */
#include "app/tally.h"

#include <algorithm>

#include "console/messages.h"
#include "text/text.h"

namespace {

constexpr std::size_t kMostFrequent = 5;
constexpr std::size_t kShownLength = 60;

// FNV-1a over the UTF-16 units: the same on every build.
std::uint64_t digest(std::u16string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char16_t unit : text) {
    hash = (hash ^ static_cast<std::uint64_t>(unit)) * 1099511628211ULL;
  }
  return hash;
}

std::u16string shown(std::u16string_view answer) {
  if (answer.size() <= kShownLength) return std::u16string(answer);
  return std::u16string(answer.substr(0, kShownLength)) + u"…";
}

}  // namespace

void AnswerTally::add(std::u16string_view answer, std::chrono::microseconds took) {
  Seen& seen = seen_[digest(answer)];
  // A new entry starts with count 0, so only the first of equal answers sets the place and the
  // quoted beginning.
  if (seen.count++ == 0) {
    seen.first = microseconds_.size();
    seen.shown = shown(answer);
  }
  microseconds_.push_back(took.count());
}

void AnswerTally::report(std::size_t runs) const {
  if (microseconds_.empty()) {
    tell_user(message(Message::repeat_no_answers, {decimal(static_cast<long long>(runs))}));
    return;
  }
  tell_user(message(Message::repeat_answers, {decimal(static_cast<long long>(microseconds_.size())),
                                              decimal(static_cast<long long>(seen_.size()))}));
  report_frequent();
  report_times();
}

void AnswerTally::report_frequent() const {
  std::vector<const Seen*> order;
  order.reserve(seen_.size());
  for (const auto& entry : seen_) order.push_back(&entry.second);
  const std::size_t shown_count = std::min(kMostFrequent, order.size());
  // The map's order is unspecified, so ties go to the answer seen first: counts 3, 5, 3 first seen
  // at 0, 1, 4 print as 5, the 3 from 0, the 3 from 4.
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown_count),
                    order.end(), [](const Seen* a, const Seen* b) {
                      return a->count != b->count ? a->count > b->count : a->first < b->first;
                    });
  for (std::size_t i = 0; i < shown_count; ++i) {
    tell_user(message(Message::repeat_frequent,
                      {decimal(static_cast<long long>(order[i]->count)), order[i]->shown}));
  }
}

void AnswerTally::report_times() const {
  const auto slowest = std::max_element(microseconds_.begin(), microseconds_.end());
  // A copy is sorted because `slowest` points into the original, where its offset is the answer's
  // place.
  std::vector<long long> sorted = microseconds_;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t middle = sorted.size() / 2;
  // Times 10, 20, 40, 90 give middle 2 and (20 + 40) / 2 = 30.
  const long long median =
      sorted.size() % 2 != 0 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  tell_user(
      message(Message::repeat_times,
              {decimal(*slowest), decimal(slowest - microseconds_.begin() + 1), decimal(median)}));
}
