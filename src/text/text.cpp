#include "text/text.h"

#include <algorithm>

void split_into(std::u16string_view text, std::u16string_view delimiter,
                std::vector<std::u16string>& pieces) {
  if (delimiter.empty()) return;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(delimiter, start);
    if (end == std::u16string_view::npos) end = text.size();
    pieces.emplace_back(text.substr(start, end - start));
    start = end + delimiter.size();
  }
}

std::u16string decimal(long long n) { return widen(std::to_string(n)); }

std::u16string widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

void append_hex_escaped(std::string_view bytes, std::u16string& out) {
  constexpr char16_t kHex[] = u"0123456789ABCDEF";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += u"\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
}

std::u16string controls_escaped(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    if (is_control(c)) {
      append_hex_escaped(std::string(1, static_cast<char>(c)), out);
    } else {
      out += c;
    }
  }
  return out;
}

std::u16string ascii_lower(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) c = ascii_lower(c);
  return lower;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ascii_lower(x) == ascii_lower(y);
         });
}

bool ends_with_ignoring_case(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         equals_ignoring_case(text.substr(text.size() - end.size()), end);
}

std::size_t edit_distance(std::u16string_view a, std::u16string_view b) {
  // Three rows of the table: two back for a swap, one back, and this one.
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
    before.swap(last);
    last.swap(row);
  }
  return last[b.size()];
}
