// Console text: one line in, wide text out. Input is decoded from the console's
// encoding and output encoded into it; a character the output encoding lacks
// is substituted, and output goes on.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

// The longest line a terminal takes, in bytes (or UTF-16 units at a Windows
// console): far past anything typed or pasted, short of what would take the
// machine's memory.
inline constexpr std::size_t kLongestLine = std::size_t{512} << 20;

// What taking a line gave: a line, the end of input, or a line refused
// (too long to take, or no memory for it), which comes back empty.
enum class Taken { line, end, refused };

class Terminal {
 public:
  // Lines longer than `longest` are refused (see next_line).
  Terminal(std::FILE* in, std::FILE* out, std::size_t longest = kLongestLine);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // One line without its LF (and a CR right before it). Pending output is
  // flushed first, so a prompt shows while we wait. A line too long to take
  // comes back empty as Taken::refused, for the caller to tell.
  // On a POSIX terminal (input and output both) the line is edited, and the
  // pending output after its last line break is the editor's prompt.
  Taken read_line(std::u16string& line);

  // Whether lines are edited here: a POSIX terminal at both ends, where
  // nothing typed is read ahead of the line asked for.
  bool edits_lines() const;

  // What Tab completes where lines are edited here (a POSIX terminal; the
  // Windows console edits lines itself): `commands` at the start of a line,
  // file names after `file_command`, and what `arguments` gives at that Tab
  // after `argument_command`.
  void set_completion(const std::vector<std::u16string_view>& commands,
                      std::u16string_view file_command, std::u16string_view argument_command = {},
                      std::function<std::vector<std::u16string>()> arguments = {});

  void write(std::u16string_view text);
  // `text` and a line break, under one lock, so that lines from several
  // threads do not mix; flushed where output goes by line.
  void write_line(std::u16string_view text);
  // write_line for a line from outside (a module's answer): at a terminal,
  // its control characters (a tab aside) are shown as \xNN, so that it
  // cannot drive the terminal; into a pipe or a file, and into the copy (a
  // recording), it goes as it is.
  void write_outside_line(std::u16string_view text);
  void flush();
  // write_line for text given as ASCII bytes, taken a block at a time, so
  // that a large text is never held whole as wide text.
  void write_ascii_line(std::string_view ascii);

  // For a control event about to end the process: a terminal whose lines
  // are edited goes back to the mode the shell left it in, and a prompt that
  // waits for a line on a console has its line ended, so that the shell's
  // prompt starts on a line of its own. Once: a second call does nothing.
  void restore_for_exit();

  // Whether colour escapes show as colour here: a terminal that takes them,
  // and no NO_COLOR set (to anything but empty) in the environment.
  bool colours() const;
  // Whether the output is a terminal (a console on Windows).
  bool at_terminal() const;

  // From now on, output into a pipe or a file is UTF-8, whatever the
  // console's encoding, so that every character reaches the reader (a check
  // reading its session's palvane); a console still shows its own. Before
  // anything is written.
  void write_utf8() { utf8_ = true; }

  // True once a write failed for good (a closed pipe, a full disk): what is
  // written from then on is dropped.
  bool broken() const { return broken_; }

  // What `earlier` holds is written out before anything written here, so
  // that standard output and standard error sent to one file or pipe show
  // lines in the order they happened.
  void write_after(Terminal& earlier) { earlier_ = &earlier; }

  // `step` runs whenever a read is about to wait for input, before the
  // pending output is written: a call log writes itself out then, so that
  // whoever sees the prompt finds it written. An empty function stops it.
  void before_waiting(std::function<void()> step) { before_wait_ = std::move(step); }

  // Everything written from now on is handed to `copy` too (a session being
  // recorded); an empty function stops it.
  void copy_output_to(std::function<void(std::u16string_view)> copy) { copy_ = std::move(copy); }

  // `text` made ready ahead for write_prepared, in the output's encoding.
  std::string prepare(std::u16string_view text) const;
  // Writes what is pending, unless another thread is writing right now: for
  // a crash handler, which must not wait, before the process goes down.
  void write_pending_now();

  // Writes a prepared text, then `ascii` and a line break, straight to the
  // output: no allocation and no lock, so that a crash handler may call it.
  void write_prepared(std::string_view prepared, const char* ascii);
  // The same with a second prepared text and ASCII after the first.
  void write_prepared(std::string_view prepared, const char* ascii, std::string_view more,
                      const char* more_ascii);

 private:
  // Output waiting for a pipe or a file is written once it reaches this;
  // input is read in blocks of it.
  static constexpr std::size_t kBlock = 65536;

  // The platform's part (terminal_posix.cpp, terminal_win32.cpp): the
  // streams, and the steps below that differ.
  struct Impl;
  struct Close {
    void operator()(Impl* impl) const;
  };
  // Appends `text` in the form the output takes: its encoding, its line ends.
  void encode(std::u16string_view text, std::string& out) const;
  // Writes bytes in that form; false when they cannot be written at all.
  // No allocation and no lock: a crash handler writes with it.
  bool write_raw(std::string_view bytes);

  // write_line, the copy given `copied` and the output `shown`.
  void write_line(std::u16string_view copied, std::u16string_view shown);
  // The shared steps; the caller holds the output lock.
  void append(std::u16string_view text);
  void end_line();
  void write_pending();
  // Before a read that will wait: the step, then the pending output.
  void ready_to_wait();
  // Writes what is pending up to its last line break and takes out the rest:
  // the prompt, for a line editor that shows it itself.
  std::string take_prompt();

  std::unique_ptr<Impl, Close> impl_;
  std::size_t longest_;
  bool by_line_;       // written at every line end, not in blocks
  bool utf8_ = false;  // see write_utf8
  // Output is also flushed from the control handler's thread.
  std::mutex output_mutex_;
  std::string pending_;   // in the output's form, not yet written
  std::string line_end_;  // "\n" in the output's form, once encoded
  bool broken_ = false;
  std::atomic<bool> reading_{false};  // a prompt waits for a line
  std::function<void(std::u16string_view)> copy_;
  std::function<void()> before_wait_;
  Terminal* earlier_ = nullptr;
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

// Whether NO_COLOR asks for no colour: set, and not empty.
bool colour_refused();

// Prints `text` on the console and ends the line.
void print_line(std::u16string_view text);
// The same for a line from outside (see Terminal::write_outside_line).
void print_outside_line(std::u16string_view text);

// Typed input read in blocks and taken a line at a time.
template <typename String>
struct PendingInput {
  using Char = typename String::value_type;
  bool holds_line() const { return buffer.find(static_cast<Char>('\n'), pos) != String::npos; }

  String buffer;  // read and not yet taken, from `pos`
  std::size_t pos = 0;
  bool ended = false;
  bool skipping = false;  // the rest of a refused line is dropped up to its LF
};

// Takes the next line out of `in`, without its LF and a CR right before it,
// calling `read_more` (which appends to the buffer, false at end of input)
// until a whole line is there. A last line without LF counts as a line. A
// line longer than `longest`, or one there is no memory for, is refused: it
// is dropped as it comes, up to its LF, so that nothing aborts and memory
// stays bounded even for a line that never ends.
template <typename String, typename ReadMore>
Taken next_line(PendingInput<String>& in, ReadMore read_more, String& line, std::size_t longest) {
  using Char = typename String::value_type;
  String& buffer = in.buffer;
  std::size_t from = in.pos;  // what was searched is not searched again: a long line stays linear
  std::size_t lf = String::npos;
  try {
    for (;;) {
      lf = buffer.find(static_cast<Char>('\n'), from);
      if (lf != String::npos && in.skipping) {
        in.skipping = false;
        in.pos = from = lf + 1;
        continue;
      }
      if (lf != String::npos) {
        if (lf - in.pos > longest) throw std::bad_alloc();
        std::size_t end = lf;
        if (end > in.pos && buffer[end - 1] == static_cast<Char>('\r')) --end;
        if (in.pos == 0 && lf + 1 == buffer.size()) {
          // The line is all there is: the two trade storage, so a long line is
          // not held twice.
          line.swap(buffer);
          line.resize(end);
          buffer.clear();
          return Taken::line;
        }
        line.assign(buffer, in.pos, end - in.pos);
        in.pos = lf + 1;
        return Taken::line;
      }
      buffer.erase(0, in.skipping ? buffer.size() : in.pos);
      in.pos = 0;
      from = buffer.size();
      if (buffer.size() > longest) throw std::bad_alloc();
      if (in.ended || !read_more()) {
        in.ended = true;
        in.skipping = false;
        if (buffer.empty()) return Taken::end;
        line.swap(buffer);
        buffer.clear();
        return Taken::line;
      }
    }
  } catch (const std::bad_alloc&) {
    String().swap(line);
    if (lf != String::npos) {
      in.pos = lf + 1;  // the line was whole: the lines after it stay
    } else {
      String().swap(buffer);
      in.pos = 0;
      in.skipping = true;
    }
    return Taken::refused;
  }
}

// After a line is taken and decoded: storage past `limit` goes back once
// nothing waits in it, so one long line's memory does not stay for the
// short ones after it.
template <typename String>
void let_long_line_go(PendingInput<String>& input, String& line, std::size_t limit) {
  if (input.pos == input.buffer.size() && input.buffer.capacity() > limit) {
    String().swap(input.buffer);
    input.pos = 0;
  }
  if (line.capacity() > limit) String().swap(line);
}

// Runs `decode`, which fills `text`; false, with `text` emptied, when there
// is no memory for it.
template <typename Decode>
bool within_memory(std::u16string& text, Decode decode) {
  try {
    decode();
    return true;
  } catch (const std::bad_alloc&) {
    std::u16string().swap(text);
    return false;
  }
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
