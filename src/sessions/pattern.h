// One expected line of a session: its text, or a pattern for lines that vary.
// A line ending in " (re)" is a regular expression (ECMAScript, back
// references aside) for the whole line; one ending in " (glob)" a glob, where
// "*" stands for any run of characters and "?" for one character, and nothing
// else is special (module text is full of backslashes). One ending in " (esc)"
// holds escaped characters (see check/session.h) and matches the line they
// stand for.
#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

// Why a regular expression cannot be used: then only the line itself matches.
enum class PatternProblem : unsigned char {
  none,
  syntax,    // the regex library rejects it
  too_long,  // longer than kMaxPatternLength, counting each repeat {n} n times
  too_deep,  // groups nested deeper than kMaxPatternDepth
};

// Bounds that keep the regex library's recursive compiler and matcher well
// within the stack of any build (a 1 MiB Windows stack, a debug build with
// sanitizers), and far above any line a module prints.
inline constexpr std::size_t kMaxPatternLength = 4096;
inline constexpr std::size_t kMaxPatternDepth = 32;

// An actual line that many patterns may be tried on: converted once.
class ActualLine {
 public:
  explicit ActualLine(std::u16string_view text) : text_(text) {}

  std::u16string_view text() const { return text_; }
  const std::wstring& wide() const;

 private:
  std::u16string_view text_;
  mutable std::optional<std::wstring> wide_;
};

class ExpectedLine {
 public:
  explicit ExpectedLine(std::u16string text);

  const std::u16string& text() const { return text_; }
  // Whether it matches more than its own text.
  bool is_pattern() const { return kind_ != Kind::plain || !also_.empty(); }

  // The line matches `other` as well, exactly: a line that names what each
  // run names in its own way (the module, as the command line gave it).
  void also_match(std::u16string other) { also_ = std::move(other); }

  // The line itself always matches, so a recorded line that happens to end
  // in " (re)" still matches what was recorded.
  bool matches(std::u16string_view actual) const;

  // The same, where the pattern's work is taken from `budget` (steps, at
  // most the pattern's size per character of the line); a pattern whose
  // work could exceed what is left does not match. A line is rejected by
  // its literal start or end without touching the budget.
  bool matches(const ActualLine& actual, std::uint64_t& budget) const;

  PatternProblem problem() const { return problem_; }

 private:
  enum class Kind { plain, regex, glob, escaped };

  bool pattern_matches(const ActualLine& actual) const;

  std::u16string text_;
  std::u16string also_;  // another line it matches, if any
  Kind kind_ = Kind::plain;
  std::u16string glob_;  // also an escaped line's canonical form
  std::optional<std::wregex> regex_;
  std::u16string prefix_, suffix_;  // every line the pattern matches has them
  std::size_t size_ = 0;            // the pattern's size with repeats expanded
  PatternProblem problem_ = PatternProblem::none;
};
