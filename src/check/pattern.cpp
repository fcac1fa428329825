#include "check/pattern.h"

#include "check/session.h"
#include "text/text.h"

namespace {

constexpr std::u16string_view kRegexMark = u" (re)";
constexpr std::u16string_view kGlobMark = u" (glob)";

bool ends_with(std::u16string_view s, std::u16string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// std::wregex works on wchar_t: UTF-16 units on Windows, code points elsewhere.
std::wstring wide_string(std::u16string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (sizeof(wchar_t) == 4 && is_high_surrogate(code) && i + 1 < text.size() &&
        is_low_surrogate(text[i + 1]))
      code = combine_surrogates(code, text[++i]);
    wide += static_cast<wchar_t>(code);
  }
  return wide;
}

// Where the character at `i` ends: a surrogate pair is one character.
std::size_t after_character(std::u16string_view s, std::size_t i) {
  return is_high_surrogate(s[i]) && i + 1 < s.size() && is_low_surrogate(s[i + 1]) ? i + 2 : i + 1;
}

// Whether `text` matches `glob` ("*" and "?"); a surrogate pair is one character.
bool glob_matches(std::u16string_view glob, std::u16string_view text) {
  // Greedy with one step back to the last "*": linear in practice, and no
  // recursion whatever the glob.
  std::size_t g = 0, t = 0;
  std::size_t star = std::u16string_view::npos, star_text = 0;
  while (t < text.size()) {
    if (g < glob.size() && glob[g] == u'*') {
      star = ++g;
      star_text = t;
    } else if (g < glob.size() && glob[g] == u'?') {
      ++g;
      t = after_character(text, t);
    } else if (g < glob.size() && glob[g] == text[t]) {
      ++g;
      ++t;
    } else if (star != std::u16string_view::npos) {
      g = star;
      t = star_text = after_character(text, star_text);
    } else {
      return false;
    }
  }
  while (g < glob.size() && glob[g] == u'*') ++g;
  return g == glob.size();
}

}  // namespace

ExpectedLine::ExpectedLine(std::u16string text) : text_(std::move(text)) {
  const std::u16string_view line = text_;
  if (ends_with(line, kGlobMark)) {
    kind_ = Kind::glob;
    glob_ = line.substr(0, line.size() - kGlobMark.size());
  } else if (ends_with(line, kRegexMark)) {
    kind_ = Kind::regex;
    try {
      // Polynomial mode matches without backtracking, so neither a long
      // answer nor a nested repetition exhausts the stack.
      regex_.emplace(wide_string(line.substr(0, line.size() - kRegexMark.size())),
                     std::regex_constants::ECMAScript | std::regex_constants::__polynomial);
    } catch (const std::regex_error& error) {
      problem_ = error.what();
    }
  } else if (ends_with(line, kEscMark)) {
    kind_ = Kind::escaped;
    glob_ = canonical_line(line);
  }
}

bool ExpectedLine::matches(std::u16string_view actual) const {
  if (actual == text_) return true;
  switch (kind_) {
    case Kind::glob:
      return glob_matches(glob_, actual);
    case Kind::regex:
      return regex_ && std::regex_match(wide_string(actual), *regex_);
    case Kind::escaped:
      return actual == glob_;
    case Kind::plain:
      break;
  }
  return false;
}
