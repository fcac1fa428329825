// Console text: one line in, wide text out. Input is decoded from the console's
// encoding and output encoded into it; a character the output encoding lacks
// is substituted, and output goes on.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

class Terminal {
 public:
  Terminal(std::FILE* in, std::FILE* out);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // One line without its LF (and a CR right before it). Pending output is
  // flushed first, so a prompt shows while we wait. False at end of input.
  // On a POSIX terminal (input and output both) the line is edited, and the
  // pending output after its last line break is the editor's prompt.
  bool read_line(std::u16string& line);

  // What Tab completes where lines are edited here (a POSIX terminal; the
  // Windows console edits lines itself): `commands` at the start of a line,
  // file names after `file_command`.
  void set_completion(const std::vector<std::u16string_view>& commands,
                      std::u16string_view file_command);

  void write(std::u16string_view text);
  // `text` and a line break, under one lock, so that lines from several
  // threads do not mix; flushed where output goes by line.
  void write_line(std::u16string_view text);
  void flush();

  // For a control event about to end the process: a terminal whose lines
  // are edited goes back to the mode the shell left it in, and a prompt that
  // waits for a line on a console has its line ended, so that the shell's
  // prompt starts on a line of its own. Once: a second call does nothing.
  void restore_for_exit();

  // True once a write failed for good (a closed pipe, a full disk): what is
  // written from then on is dropped.
  bool broken() const;

  // Everything written from now on is handed to `copy` too (a session being
  // recorded); an empty function stops it.
  void copy_output_to(std::function<void(std::u16string_view)> copy) { copy_ = std::move(copy); }

  // `text` made ready ahead for write_prepared, in the output's encoding.
  std::string prepare(std::u16string_view text);
  // Writes what is pending, unless another thread is writing right now: for
  // a crash handler, which must not wait, before the process goes down.
  void write_pending_now();

  // Writes a prepared text, then `ascii` and a line break, straight to the
  // output: no allocation and no lock, so that a crash handler may call it.
  void write_prepared(std::string_view prepared, const char* ascii);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  std::function<void(std::u16string_view)> copy_;
};

// Before anything else: standard streams that are closed are opened on the
// null device, so that no file the module opens takes their place, and a
// closed pipe is an error to report, not a signal that kills (POSIX).
void prepare_standard_streams();

// The process's console: standard input and output. Both are never
// destroyed, since a control event or a crash in a module's exit-time code
// may write while the process exits; what they hold is written at exit.
Terminal& terminal();
// Standard error, written the same way; it reads nothing.
Terminal& error_terminal();

// Text as the console writes it to a file or a pipe, and back: in its
// encoding, and on Windows with CR LF line ends.
std::string console_bytes(std::u16string_view text);
std::u16string console_text(std::string_view bytes);

// Prints `text` on the console and ends the line.
void print_line(std::u16string_view text);

// Takes the next line out of `buffer`, without its LF and a CR right before
// it, calling `read_more` (which appends to `buffer`, false at end of input)
// until a whole line is there. A last line without LF counts as a line.
template <typename String, typename ReadMore>
bool next_line(String& buffer, std::size_t& pos, bool& ended, ReadMore read_more, String& line) {
  using Char = typename String::value_type;
  std::size_t from = pos;  // what was searched is not searched again: a long line stays linear
  for (;;) {
    const std::size_t lf = buffer.find(static_cast<Char>('\n'), from);
    if (lf != String::npos) {
      std::size_t end = lf;
      if (end > pos && buffer[end - 1] == static_cast<Char>('\r')) --end;
      if (pos == 0 && lf + 1 == buffer.size()) {
        // The line is all there is: the two trade storage, so a long line is
        // not held twice.
        line.swap(buffer);
        line.resize(end);
        buffer.clear();
        return true;
      }
      line.assign(buffer, pos, end - pos);
      pos = lf + 1;
      return true;
    }
    buffer.erase(0, pos);
    pos = 0;
    from = buffer.size();
    if (ended || !read_more()) {
      ended = true;
      if (buffer.empty()) return false;
      line.swap(buffer);
      buffer.clear();
      return true;
    }
  }
}

// After a line is taken and decoded: storage past `limit` goes back once
// nothing waits in it, so one long line's memory does not stay for the
// short ones after it.
inline void let_long_line_go(std::string& input, std::size_t& pos, std::string& line,
                             std::size_t limit) {
  if (pos == input.size() && input.capacity() > limit) {
    std::string().swap(input);
    pos = 0;
  }
  if (line.capacity() > limit) std::string().swap(line);
}

// Calls `encode` with pieces of `text` of at most `block` units, never parting
// a surrogate pair, so that a large text is not held whole a second time.
template <typename Encode>
void in_blocks(std::u16string_view text, std::size_t block, Encode encode) {
  while (!text.empty()) {
    std::size_t n = std::min(text.size(), block);
    if (n < text.size() && is_high_surrogate(text[n - 1])) ++n;
    encode(text.substr(0, n));
    text.remove_prefix(n);
  }
}
