// A session file: what palvane printed, each typed line after its prompt ">".
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_paths.h"

using Lines = std::vector<std::u16string>;

// The encodings a session file may come in. CP932 is a file recorded on a
// Windows console; a POSIX build reads it when it is not UTF-8.
enum class SessionEncoding { console, utf8, utf16le, utf16be, cp932 };

// How a session file was written, so that rewriting it keeps it so.
struct SessionFormat {
  SessionEncoding encoding = SessionEncoding::console;
  bool bom = false;   // a byte order mark first
  bool crlf = false;  // CR LF line ends, else LF
};

// The byte order marks.
inline constexpr std::string_view kBom = "\xEF\xBB\xBF";
inline constexpr std::string_view kBomLe = "\xFF\xFE";
inline constexpr std::string_view kBomBe = "\xFE\xFF";

// A file with a UTF-16 byte order mark, or with a zero byte in every other
// place, is UTF-16; one whose bytes are valid UTF-8 with some non-ASCII among
// them is UTF-8 (a file recorded on another platform); any other is in the
// console's encoding. The line ends are those of the first line; `crlf` when
// it has none.
SessionFormat session_format(std::string_view bytes, bool crlf);

bool is_valid_utf8(std::string_view bytes);

// UTF-8 bytes as text, a byte order mark left out. Only for valid UTF-8.
std::u16string utf8_text(std::string_view bytes);
// Text as UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8_bytes(std::u16string_view text);
// Text as UTF-16 bytes, little or big endian.
std::string utf16_bytes(std::u16string_view text, bool big_endian);
// UTF-16 bytes as text; an odd last byte is a byte that is no character.
std::u16string utf16_text(std::string_view bytes, bool big_endian);

// The lines of a text without their ends (LF, or CR LF). A last line end ends
// the last line: no empty line follows it.
Lines split_lines(std::u16string_view text);

// The longest line a session file may hold, in bytes: a longer one is no
// session that palvane printed.
inline constexpr std::size_t kMaxLineBytes = std::size_t{64} << 20;

// Where a line of a session file's bytes is: its text from `begin` to `end`,
// and the next line from `next` (after its line end).
struct LineSpan {
  std::size_t begin, end, next;
};
// The line that starts at `start` (before the end) of `bytes` (its byte
// order mark left out), in the encoding of `format`.
LineSpan line_from(std::string_view bytes, std::size_t start, const SessionFormat& format);

// Whether the bytes hold ASCII alone, NUL included.
bool ascii_only(std::string_view bytes);

// The lines of a file (or of bytes), read a block at a time: held from the
// oldest line still wanted to the furthest one looked at, so that a file is
// never held whole when it is read through.
class FileLines {
 public:
  // A file that cannot be read has no lines.
  FileLines(const std::filesystem::path& path, const SessionFormat& format, std::size_t start = 0);
  FileLines(std::string bytes, const SessionFormat& format);

  // The line that starts at `at` (an offset at or after the oldest line
  // still wanted, within the file); false when the file ends there.
  bool line_at(std::size_t at, LineSpan& span);
  // The bytes of a line found, while it is held: until a line is looked at
  // past the lines held.
  std::string_view bytes_of(const LineSpan& span) const;
  // Lines before `at` are not wanted any more.
  void let_go(std::size_t at);
  const SessionFormat& format() const { return format_; }

  // The next line's bytes, one after the other from the start; valid until
  // the next call. False at the end.
  bool next(std::string_view& line);

 private:
  bool read_more();

  UniqueFile file_;  // none once read to its end
  SessionFormat format_;
  std::string buffer_;
  std::size_t base_ = 0;  // the offset in the file of the buffer's first byte
  std::size_t held_ = 0;  // bytes of the buffer read
  std::size_t kept_ = 0;  // the offset before which no line is wanted
  std::size_t next_ = 0;  // for next(): where the next line starts
};

// Whether a line of a session file in `encoding` starts with ">" once decoded.
bool starts_with_prompt(std::string_view line, SessionEncoding encoding);

// The lines of a session file's `bytes` (its byte order mark left out),
// decoded one at a time so that the text is never held twice: UTF-16 here,
// and any other encoding by `decode`. False when a line is longer than
// kMaxLineBytes. std::bad_alloc passes through.
bool session_lines(std::string_view bytes, const SessionFormat& format,
                   const std::function<std::u16string(std::string_view)>& decode, Lines& lines);

// Escaped lines, as transcript tests write them: a line that holds a control
// character (tab aside) or a byte that is no character is stored with each
// such character as \xNN, a backslash as \\, and " (esc)" after it. A byte
// that is no character is held in text as U+DC00 + the byte (a lone low
// surrogate, which no decoded text holds).
inline constexpr std::u16string_view kEscMark = u" (esc)";
constexpr char16_t raw_byte(unsigned char byte) { return static_cast<char16_t>(0xDC00 + byte); }

// The line as a session file stores it: escaped when it must be (also when
// it ends in " (esc)" itself, so that reading it back gives it back).
std::u16string escaped_line(std::u16string_view raw);
// The same, keeping the storage of a line that needs no escape.
std::u16string escaped_line(std::u16string&& raw);
// What a stored line stands for: an escaped line's characters and bytes, any
// other line as it is.
std::u16string raw_line(std::u16string_view stored);
// The form escaped_line gives for what `stored` stands for: a hand-written
// escaped line compares with an output line in this form.
std::u16string canonical_line(std::u16string_view stored);

// Hands out the typed lines of a session as palvane prompts for them.
//
// A prompt starts a line of output. While the output keeps step with the
// file, the file's line at the same place is the prompt's line, whatever
// else starts with ">" (the trace's "> " lines, a line a script ran, shown
// after ">>", an answer): what follows its ">" is typed. Once the output has
// gone another way, the next line after the last one typed that starts with
// ">" but neither "> " nor ">>" is taken. A ">" alone that no prompt follows
// is where the input ended.
//
// The file is read as the prompts come, and a line decoded only when it is
// typed: a line is found by walking forward from the last one looked at.
class Replay {
 public:
  using Decode = std::function<std::u16string(std::string_view)>;
  // The lines of a session file from `start` on, each decoded by `decode`.
  Replay(FileLines lines, Decode decode, std::size_t start);
  explicit Replay(const Lines& lines);

  // The line to type at a prompt that starts output line `at` (from 0);
  // false when the input ends there.
  bool next(std::size_t at, std::u16string& typed);
  // Once the input ended: whether it ended at a ">" alone on the last line
  // of a recording (a file that starts with the banner), where one ended by
  // Ctrl+C or a closed window ends; one ended by the end of input has the
  // farewell after it.
  bool ended_interrupted() const { return ended_interrupted_; }

 private:
  // A line's number and where its bytes are; `ended` when there is none.
  struct Place {
    std::size_t line = 0;
    LineSpan span{0, 0, 0};
    bool ended = false;
  };

  Place place_at(std::size_t line, std::size_t at);
  Place after(const Place& place) { return place_at(place.line + 1, place.span.next); }
  std::u16string text_of(const Place& place) const;
  bool is_prompt(const Place& place) const;
  Place find_prompt();

  FileLines lines_;
  Decode decode_;          // none for UTF-16 little endian
  Place cursor_;           // lines before it are behind us
  Place probe_;            // the last line looked at ahead of it
  bool recorded_ = false;  // the file starts with the banner
  bool ended_interrupted_ = false;
};

// A session of palvane's: its banner line and at least one prompt line.
// --update rewrites no other file.
bool looks_like_session(const Lines& lines);

// The start-up load's "shiori: NAME" line, when `first` and `second` are the
// first two lines of a session: the banner, then that line. Empty otherwise
// (the start-up load failed, or this is no session).
std::u16string startup_load_line(std::u16string_view first, std::u16string_view second);
