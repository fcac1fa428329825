// One expected line of a session: its text, or a pattern for lines that vary.
// A line ending in " (re)" is a regular expression (ECMAScript, back
// references aside) for the whole line; one ending in " (glob)" a glob, where
// "*" stands for any run of characters and "?" for one character, and nothing
// else is special (module text is full of backslashes). One ending in " (esc)"
// holds escaped characters (see check/session.h) and matches the line they
// stand for.
// Naming: everything here is new, so snake_case.
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>

class ExpectedLine {
 public:
  explicit ExpectedLine(std::u16string text);

  const std::u16string& text() const { return text_; }
  bool is_pattern() const { return kind_ != Kind::plain; }

  // The line itself always matches, so a recorded line that happens to end
  // in " (re)" still matches what was recorded.
  bool matches(std::u16string_view actual) const;

  // Why a regular expression cannot be used (then only the line itself
  // matches); empty when it can.
  const std::string& problem() const { return problem_; }

 private:
  enum class Kind { plain, regex, glob, escaped };

  std::u16string text_;
  Kind kind_ = Kind::plain;
  std::u16string glob_;  // also an escaped line's canonical form
  std::optional<std::wregex> regex_;
  std::string problem_;
};
