#include "app/tokenizer.h"

#include <algorithm>
#include <utility>

#include "text/text.h"

void str_split(const std::u16string& ws, const std::u16string& sps,
               std::vector<std::u16string>& vec) {
  split_reusing(ws, sps, vec);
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
  split_reusing(std::u16string_view(ws).substr(0, last), sps, vec);
  ws.erase(0, last + 1);
  vec.push_back(std::move(ws));
}

namespace {

bool begins_with_quote(const std::u16string& s) { return !s.empty() && s.front() == u'"'; }
bool ends_with_quote(const std::u16string& s) { return !s.empty() && s.back() == u'"'; }

// Joins in place, so the list keeps its storage from one line to the next.
void dq_fix(std::vector<std::u16string>& vec, const std::u16string& sps,
            std::vector<bool>* quoted) {
  if (quoted != nullptr) quoted->clear();
  if (std::none_of(vec.begin(), vec.end(), begins_with_quote)) {  // mostly so
    if (quoted != nullptr) quoted->resize(vec.size(), false);
    return;
  }
  std::size_t kept = 0;
  std::size_t i = 0;
  while (i < vec.size()) {
    std::u16string cur = std::move(vec[i++]);
    while (i < vec.size() && begins_with_quote(cur) && !ends_with_quote(cur)) {
      cur += sps;
      cur += vec[i++];
    }
    // A lone quote both begins and ends with one, and becomes empty.
    const bool stripped = begins_with_quote(cur) && ends_with_quote(cur);
    if (stripped) cur = cur.size() >= 2 ? cur.substr(1, cur.size() - 2) : std::u16string();
    if (quoted != nullptr) quoted->push_back(stripped);
    vec[kept++] = std::move(cur);
  }
  vec.resize(kept);
}

}  // namespace

void str_dq_fix(std::vector<std::u16string>& vec, std::u16string sps) { dq_fix(vec, sps, nullptr); }

void str_dq_fix(std::vector<std::u16string>& vec, std::u16string sps, std::vector<bool>& quoted) {
  dq_fix(vec, sps, &quoted);
}

namespace {

constexpr std::u16string_view kEscapedOpen = u"$'";

int hex_digit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The `digits` hex digits at `at` of `s`; -1 when they are not all there.
long hex_at(std::u16string_view s, std::size_t at, std::size_t digits) {
  if (at + digits > s.size()) return -1;
  long value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    const int digit = hex_digit(s[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// CR and LF end a header line, and a zero ends the request text.
bool breaks_request(long unit) { return unit == 0 || unit == u'\r' || unit == u'\n'; }

// \uHHHH at `i` of `body`, with the low surrogate's \uHHHH after a high one;
// how many units it takes, 0 when it is malformed.
std::size_t read_unicode(std::u16string_view body, std::size_t i, std::u16string& text) {
  const long unit = hex_at(body, i + 2, 4);
  if (unit < 0 || is_low_surrogate(static_cast<char32_t>(unit))) return 0;
  if (!is_high_surrogate(static_cast<char32_t>(unit))) {
    text += static_cast<char16_t>(unit);
    return 6;
  }
  const long low = body.substr(i + 6, 2) == u"\\u" ? hex_at(body, i + 8, 4) : -1;
  if (low < 0 || !is_low_surrogate(static_cast<char32_t>(low))) return 0;
  text += static_cast<char16_t>(unit);
  text += static_cast<char16_t>(low);
  return 12;
}

// The escape at `i` of `body` (a backslash) into `text`; `length` is how many
// units it took, or the part at fault on a mistake.
EscapeMistake read_escape(std::u16string_view body, std::size_t i, std::u16string& text,
                          std::size_t& length) {
  const char16_t kind = i + 1 < body.size() ? body[i + 1] : u'\0';
  length = 2;
  switch (kind) {
    case u't':
      text += u'\t';
      return EscapeMistake::none;
    case u'\\':
    case u'\'':
      text += kind;
      return EscapeMistake::none;
    case u'r':
    case u'n':
      return EscapeMistake::breaks_request;
    case u'x': {
      length = 4;
      const long byte = hex_at(body, i + 2, 2);
      if (byte < 0 || byte > 0x7F) return EscapeMistake::malformed;
      if (breaks_request(byte)) return EscapeMistake::breaks_request;
      text += static_cast<char16_t>(byte);
      return EscapeMistake::none;
    }
    case u'u':
      length = 6;
      if (breaks_request(hex_at(body, i + 2, 4))) return EscapeMistake::breaks_request;
      length = read_unicode(body, i, text);
      if (length != 0) return EscapeMistake::none;
      length = 6;
      return EscapeMistake::malformed;
    case u'\0':
      length = 1;  // a backslash at the end
      return EscapeMistake::malformed;
    default:
      return EscapeMistake::unknown;
  }
}

}  // namespace

bool is_escaped_token(std::u16string_view token) {
  return token.size() >= 3 && token.substr(0, 2) == kEscapedOpen && token.back() == u'\'';
}

EscapeMistake unescape_token(std::u16string_view token, std::u16string& text,
                             std::u16string_view& at) {
  const std::u16string_view body = token.substr(2, token.size() - 3);
  text.clear();
  for (std::size_t i = 0; i < body.size();) {
    std::size_t length = 1;
    EscapeMistake mistake = EscapeMistake::none;
    if (body[i] == u'\\') {
      mistake = read_escape(body, i, text, length);
    } else if (body[i] == u'\'') {
      mistake = EscapeMistake::malformed;
    } else {
      text += body[i];
    }
    if (mistake != EscapeMistake::none) {
      at = body.substr(i, length);
      return mistake;
    }
    i += length;
  }
  return EscapeMistake::none;
}
