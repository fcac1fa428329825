// A session file: what palvane printed, each typed line after its prompt ">".
// Naming: everything here is new, so snake_case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

using Lines = std::vector<std::u16string>;

// How a session file was written, so that rewriting it keeps it so.
struct SessionFormat {
  bool utf8 = false;  // else the console's encoding
  bool bom = false;   // a UTF-8 byte order mark first
  bool crlf = false;  // CR LF line ends, else LF
};

// A file whose bytes are valid UTF-8 with some non-ASCII among them is UTF-8
// (a file recorded on another platform); any other is in the console's
// encoding. The line ends are those of the first line; `crlf` when it has none.
// The byte order mark of UTF-8.
inline constexpr std::string_view kBom = "\xEF\xBB\xBF";

SessionFormat session_format(std::string_view bytes, bool crlf);

// UTF-8 bytes as text, a byte order mark left out. Only for valid UTF-8.
std::u16string utf8_text(std::string_view bytes);
// Text as UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8_bytes(std::u16string_view text);

// The lines of a text without their ends (LF, or CR LF). A last line end ends
// the last line: no empty line follows it.
Lines split_lines(std::u16string_view text);

// Hands out the typed lines of a session as palvane prompts for them.
//
// A prompt starts a line of output. While the output keeps step with the
// file, the file's line at the same place is the prompt's line, whatever
// else starts with ">" (the trace's "> " lines, an answer): what follows its
// ">" is typed. Once the output has gone another way, the next line after
// the last one typed that starts with ">" but not "> " is taken. A ">" alone
// that no prompt follows is where the input ended.
class Replay {
 public:
  explicit Replay(Lines lines) : lines_(std::move(lines)) {}

  // The line to type at a prompt that starts output line `at` (from 0);
  // false when the input ends there.
  bool next(std::size_t at, std::u16string& typed);

 private:
  bool is_prompt(std::size_t i) const;
  std::size_t find_prompt() const;

  Lines lines_;
  std::size_t cursor_ = 0;  // lines before it are behind us
};
