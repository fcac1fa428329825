#include "app/tokenizer.h"

#include <algorithm>
#include <utility>

#include "text/text.h"

void str_split(const std::u16string& ws, const std::u16string& sps,
               std::vector<std::u16string>& vec) {
  vec.clear();
  split_into(ws, sps, vec);
}

void str_split(std::u16string&& ws, const std::u16string& sps, std::vector<std::u16string>& vec) {
  constexpr std::size_t kLongToken =
      1 << 20;  // shorter ones: the line keeps its storage for the next
  // With a one-unit delimiter the last cut is the last occurrence.
  const std::size_t last =
      ws.size() > kLongToken && sps.size() == 1 ? ws.rfind(sps) : std::u16string::npos;
  if (last == std::u16string::npos || ws.size() - last <= kLongToken) {
    str_split(ws, sps, vec);
    return;
  }
  vec.clear();
  split_into(std::u16string_view(ws).substr(0, last), sps, vec);
  ws.erase(0, last + 1);
  vec.push_back(std::move(ws));
}

namespace {

bool begins_with_quote(const std::u16string& s) { return !s.empty() && s.front() == u'"'; }
bool ends_with_quote(const std::u16string& s) { return !s.empty() && s.back() == u'"'; }

}  // namespace

// Joins in place, so the list keeps its storage from one line to the next.
void str_dq_fix(std::vector<std::u16string>& vec, std::u16string sps) {
  if (std::none_of(vec.begin(), vec.end(), begins_with_quote)) return;  // mostly so
  std::size_t kept = 0;
  std::size_t i = 0;
  while (i < vec.size()) {
    std::u16string cur = std::move(vec[i++]);
    while (i < vec.size() && begins_with_quote(cur) && !ends_with_quote(cur)) {
      cur += sps;
      cur += vec[i++];
    }
    // A lone quote both begins and ends with one, and becomes empty.
    if (begins_with_quote(cur) && ends_with_quote(cur)) {
      cur = cur.size() >= 2 ? cur.substr(1, cur.size() - 2) : std::u16string();
    }
    vec[kept++] = std::move(cur);
  }
  vec.resize(kept);
}
