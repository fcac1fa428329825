// Generic text helpers that every layer may use; they know nothing of
// modules, files or consoles.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Appends the pieces of `text` between the delimiters `delimiter` to `pieces`,
// empty pieces included: k delimiters give k + 1 pieces. An empty delimiter
// appends nothing (the cutting would not end).
void split_into(std::u16string_view text, std::u16string_view delimiter,
                std::vector<std::u16string>& pieces);
// The same into `pieces` in place of what they held, their strings' storage
// used again: a list split into line after line allocates once.
void split_reusing(std::u16string_view text, std::u16string_view delimiter,
                   std::vector<std::u16string>& pieces);

// Where `unit` first stands in `text`, from `from`; npos when nowhere.
std::size_t find_unit(std::u16string_view text, char16_t unit, std::size_t from = 0);

// How many of the first units or bytes are ASCII and not NUL: the run that
// every charset here writes as it is, a byte a character.
std::size_t plain_ascii_run(const char* text, std::size_t size);
std::size_t plain_ascii_run(const char16_t* text, std::size_t size);
// ASCII copied between the two widths, `size` units; narrow_ascii takes
// units below 0x80 only.
void widen_ascii(const char* in, std::size_t size, char16_t* out);
void narrow_ascii(const char16_t* in, std::size_t size, char* out);

// `n` in decimal, as wide text.
std::u16string decimal(long long n);

// ASCII text as wide text.
std::u16string widen(std::string_view ascii);

// A count from 1 to `most` (below a billion), written in decimal digits
// alone; 0 for any other text.
template <typename Char>
unsigned long count_in(std::basic_string_view<Char> text, unsigned long most) {
  if (text.empty() || text.size() > 9) return 0;
  unsigned long n = 0;
  for (const Char c : text) {
    if (c < Char('0') || c > Char('9')) return 0;
    n = n * 10 + static_cast<unsigned long>(c - Char('0'));
  }
  return n <= most ? n : 0;
}

// C0 and C1 control characters and DEL: what a terminal may take as a command.
constexpr bool is_control(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }
// Appends `\xNN` for each of `bytes`.
void append_hex_escaped(std::string_view bytes, std::u16string& out);
// `text` with each control character shown as \xNN, so that quoting it
// cannot move the cursor or hide what it holds.
std::u16string controls_escaped(std::u16string_view text);

// ASCII letters in lower case; every other unit as it is.
template <typename Char>
constexpr Char ascii_lower(Char c) {
  return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}
std::u16string ascii_lower(std::u16string_view text);

// Whether `text` begins or ends with `part`, in bytes or in UTF-16.
inline bool starts_with(std::string_view text, std::string_view part) {
  return text.substr(0, part.size()) == part;
}
inline bool starts_with(std::u16string_view text, std::u16string_view part) {
  return text.substr(0, part.size()) == part;
}
inline bool ends_with(std::string_view text, std::string_view part) {
  return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}
inline bool ends_with(std::u16string_view text, std::u16string_view part) {
  return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

// Equal but for the letter case of ASCII letters.
bool equals_ignoring_case(std::string_view a, std::string_view b);
bool ends_with_ignoring_case(std::string_view text, std::string_view end);

// The fewest insertions, deletions, substitutions and swaps of two neighbours
// that turn `a` into `b`.
std::size_t edit_distance(std::u16string_view a, std::u16string_view b);

inline bool is_high_surrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
inline bool is_low_surrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
inline char32_t combine_surrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Calls `put` with the UTF-16 units of `code`: one, or a surrogate pair.
template <typename Put>
void put_utf16(char32_t code, Put put) {
  if (code < 0x10000) {
    put(static_cast<char16_t>(code));
  } else {
    code -= 0x10000;
    put(static_cast<char16_t>(0xD800 + (code >> 10)));
    put(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
  }
}

// Raises `flag` for as long as it lives: how another thread, reading without
// a lock, knows that something is under way.
class RaisedFlag {
 public:
  explicit RaisedFlag(std::atomic<bool>& flag) : flag_(flag) { flag_ = true; }
  ~RaisedFlag() { flag_ = false; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  std::atomic<bool>& flag_;
};
