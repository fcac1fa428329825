/*
 * Checks a line piece by piece from the left and swaps it for one fixed pattern only when every
 * piece fits.
 */
#include "sessions/stable.h"

namespace {

// Digits from `at`; where they end, or `at` when there are none.
std::size_t after_digits(std::u16string_view s, std::size_t at) {
  while (at < s.size() && s[at] >= u'0' && s[at] <= u'9') ++at;
  return at;
}

bool is_trace_summary(std::u16string_view line) {
  constexpr std::u16string_view kStart = u"= ", kTime = u" us, ", kSize = u" bytes";
  if (line.substr(0, kStart.size()) != kStart) return false;
  std::size_t at = after_digits(line, kStart.size());
  if (at == kStart.size() || line.substr(at, kTime.size()) != kTime) return false;
  // In "= 76 us, 93 bytes" the first digits end at 4, so the size starts at 9 and ends at 11.
  const std::size_t size_at = at + kTime.size();
  at = after_digits(line, size_at);
  // Needs at least one digit, and nothing after " bytes".
  return at > size_at && line.substr(at) == kSize;
}

}  // namespace

std::u16string stable_line(std::u16string line) {
  // A line already made a pattern has "*" where digits must stand, so a second pass leaves it
  // alone.
  return is_trace_summary(line) ? u"= * us, * bytes (glob)" : line;
}

Lines stable_lines(Lines lines) {
  for (std::u16string& line : lines) line = stable_line(std::move(line));
  return lines;
}
