#include "sessions/pattern.h"

#include <algorithm>
#include <vector>

#include "sessions/session.h"
#include "text/text.h"

namespace {

constexpr std::u16string_view kRegexMark = u" (re)";
constexpr std::u16string_view kGlobMark = u" (glob)";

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

// The pattern's size with each counted repeat expanded, as the regex library
// builds it, and how deep its groups nest; both only as far as the limits,
// which is all the checks need. Over-counts where unsure.
struct Shape {
  std::size_t size = 0;
  std::size_t depth = 0;
  bool huge_number = false;  // more digits than the library's int holds
};

// Whether the digits at `i` are more than the regex library can read into
// an int (it overflows on them).
bool huge_number_at(std::u16string_view s, std::size_t i) {
  std::size_t digits = 0;
  for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) ++digits;
  return digits > 9;
}

// The number in `s` from `i`, stopping at `cap`; `i` moves past its digits.
std::size_t number_at(std::u16string_view s, std::size_t& i, std::size_t cap) {
  std::size_t n = 0;
  for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i)
    n = std::min(cap, n * 10 + (s[i] - u'0'));
  return n;
}

// How many copies a counted repeat "{n}", "{n,}" or "{n,m}" at `i` makes,
// and where it ends; nothing when the brace is no repeat.
std::optional<std::size_t> repeat_at(std::u16string_view s, std::size_t& i) {
  std::size_t j = i + 1;
  const std::size_t cap = kMaxPatternLength + 1;
  const std::size_t start = j;
  std::size_t copies = number_at(s, j, cap);
  if (j == start) return std::nullopt;
  if (j < s.size() && s[j] == u',') {
    const std::size_t upper_start = ++j;
    const std::size_t upper = number_at(s, j, cap);
    copies = j == upper_start ? copies + 1 : std::max(copies, upper);
  }
  if (j >= s.size() || s[j] != u'}') return std::nullopt;
  i = j;
  return std::max<std::size_t>(copies, 1);
}

Shape shape_of(std::u16string_view s) {
  struct Group {
    std::size_t size = 0, last = 0;  // so far, and the last atom's
  };
  std::vector<Group> groups(1);
  Shape shape;
  auto atom = [&groups](std::size_t size) {
    groups.back().size += size;
    groups.back().last = size;
  };
  for (std::size_t i = 0;
       i < s.size() && shape.size <= kMaxPatternLength && shape.depth <= kMaxPatternDepth; ++i) {
    const char16_t c = s[i];
    if (c == u'\\') {
      shape.huge_number |= huge_number_at(s, i + 1);  // a back reference
      atom(2);
      ++i;
    } else if (c == u'[') {
      const std::size_t begin = i;
      for (++i; i < s.size() && s[i] != u']'; ++i)
        if (s[i] == u'\\') ++i;
      atom(std::min(i, s.size() - 1) - begin + 1);
    } else if (c == u'(') {
      groups.emplace_back();
      shape.depth = std::max(shape.depth, groups.size() - 1);
    } else if (c == u')' && groups.size() > 1) {
      const std::size_t size = groups.back().size + 2;
      groups.pop_back();
      atom(size);
    } else if (c == u'+') {
      atom(groups.back().last + 1);  // built as the atom and a starred copy
    } else if (c == u'{') {
      const std::size_t comma = s.find_first_not_of(u"0123456789", i + 1);
      shape.huge_number |=
          huge_number_at(s, i + 1) ||
          (comma != std::u16string_view::npos && s[comma] == u',' && huge_number_at(s, comma + 1));
      const std::optional<std::size_t> copies = repeat_at(s, i);
      if (copies) {
        groups.back().size += groups.back().last * (*copies - 1) + 1;
        groups.back().last = 0;
      } else {
        atom(1);
      }
    } else {
      atom(1);
    }
    // What encloses an open group counts too: sum them all.
    shape.size = 0;
    for (const Group& g : groups) shape.size += g.size + 2;
  }
  return shape;
}

constexpr std::u16string_view kSpecial = u"\\^$.|?*+()[]{}";

// The literal text that every line a regular expression matches starts
// with: up to the first special character, less a last character that a
// quantifier makes optional. None where an alternative could start otherwise.
std::u16string literal_prefix(std::u16string_view s) {
  if (s.find(u'|') != std::u16string_view::npos) return {};
  const std::size_t end = s.find_first_of(kSpecial);
  std::u16string prefix(s.substr(0, end));
  if (end != std::u16string_view::npos &&
      std::u16string_view(u"?*+{").find(s[end]) != std::u16string_view::npos && !prefix.empty()) {
    prefix.pop_back();
    if (!prefix.empty() && is_high_surrogate(prefix.back())) prefix.pop_back();
  }
  return prefix;
}

// The literal text that every match ends with: after the last special
// character, unless that one starts an escape.
std::u16string literal_suffix(std::u16string_view s) {
  if (s.find(u'|') != std::u16string_view::npos) return {};
  const std::size_t last = s.find_last_of(kSpecial);
  if (last == std::u16string_view::npos) return std::u16string(s);
  if (s[last] == u'\\') return {};
  return std::u16string(s.substr(last + 1));
}

}  // namespace

const std::wstring& ActualLine::wide() const {
  if (!wide_) wide_ = wide_string(text_);
  return *wide_;
}

ExpectedLine::ExpectedLine(std::u16string text) : text_(std::move(text)) {
  const std::u16string_view line = text_;
  if (ends_with(line, kGlobMark)) {
    kind_ = Kind::glob;
    glob_ = line.substr(0, line.size() - kGlobMark.size());
    prefix_ = glob_.substr(0, glob_.find_first_of(u"*?"));
    const std::size_t last = glob_.find_last_of(u"*?");
    suffix_ = last == std::u16string::npos ? glob_ : glob_.substr(last + 1);
    size_ = glob_.size() + 1;
  } else if (ends_with(line, kRegexMark)) {
    kind_ = Kind::regex;
    const std::u16string_view pattern = line.substr(0, line.size() - kRegexMark.size());
    const Shape shape = shape_of(pattern);
    if (shape.size > kMaxPatternLength) {
      problem_ = PatternProblem::too_long;
    } else if (shape.depth > kMaxPatternDepth) {
      problem_ = PatternProblem::too_deep;
    } else if (shape.huge_number) {
      problem_ = PatternProblem::syntax;
    } else {
      try {
        // Polynomial mode matches without backtracking, so neither a long
        // answer nor a nested repetition exhausts the stack.
        // Groups are never read, and keeping each one's place in every
        // state costs a factor of their number.
        regex_.emplace(wide_string(pattern), std::regex_constants::ECMAScript |
                                                 std::regex_constants::__polynomial |
                                                 std::regex_constants::nosubs);
        prefix_ = literal_prefix(pattern);
        suffix_ = literal_suffix(pattern);
        size_ = shape.size;
      } catch (const std::regex_error&) {
        problem_ = PatternProblem::syntax;
      }
    }
  } else if (ends_with(line, kEscMark)) {
    kind_ = Kind::escaped;
    glob_ = canonical_line(line);
  }
}

bool ExpectedLine::matches(std::u16string_view actual) const {
  std::uint64_t unlimited = UINT64_MAX;
  return matches(ActualLine(actual), unlimited);
}

bool ExpectedLine::matches(const ActualLine& actual, std::uint64_t& budget) const {
  if (actual.text() == text_ || (!also_.empty() && actual.text() == also_)) return true;
  if (kind_ == Kind::escaped) return actual.text() == glob_;
  if (kind_ == Kind::plain || (kind_ == Kind::regex && !regex_) ||
      !starts_with(actual.text(), prefix_) || !ends_with(actual.text(), suffix_))
    return false;
  const std::uint64_t work = static_cast<std::uint64_t>(size_) * (actual.text().size() + 1);
  if (work > budget) return false;
  budget -= work;
  return pattern_matches(actual);
}

bool ExpectedLine::pattern_matches(const ActualLine& actual) const {
  if (kind_ == Kind::glob) return glob_matches(glob_, actual.text());
  return std::regex_match(actual.wide(), *regex_);
}
