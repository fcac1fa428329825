#include "text/text.h"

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
