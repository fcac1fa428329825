// What a repeat tells of the answers it got: how many, how many differ, the
// most frequent, and how long their requests took.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class AnswerTally {
 public:
  void add(std::u16string_view answer, std::chrono::microseconds took);
  // A run that sent nothing, for a mistake in what it was to send: the rest
  // would fare the same.
  void refuse() { refused_ = true; }
  bool refused() const { return refused_; }
  // Says it all on standard error, after `runs` runs of the command.
  void report(std::size_t runs) const;

 private:
  struct Seen {
    std::size_t count = 0;
    std::size_t first = 0;  // the answer's place, for a steady order among equals
    std::u16string shown;   // its beginning, as the report quotes it
  };
  void report_frequent() const;
  void report_times() const;

  // By a digest of the whole text, so that long answers are not all kept.
  std::unordered_map<std::uint64_t, Seen> seen_;
  std::vector<long long> microseconds_;  // in the order answered
  bool refused_ = false;
};
