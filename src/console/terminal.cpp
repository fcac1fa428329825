// The process's console streams, and what a terminal does the same on every
// platform: output waits, encoded, under one lock, and is written by line or
// in blocks.
#include "console/terminal.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "text/text.h"

namespace {

// Text written to a terminal goes to the copy function first, if one is set, then is encoded into
// pending_ and leaves through the platform's write_raw. The public writers flush the earlier
// terminal before taking their own output lock, so no thread holds two output locks here. append,
// end_line and write_pending rely on their caller holding that lock. The two process-wide
// terminals are made on first use and flushed at exit through the slots below.
std::atomic<Terminal*> g_console{nullptr};
std::atomic<Terminal*> g_errors{nullptr};

void flush_at_exit() {
  // Standard output goes first; a slot is still null when its terminal was never asked for.
  for (Terminal* made : {g_console.load(), g_errors.load()}) {
    if (made != nullptr) made->flush();
  }
}

Terminal* made_for_good(std::FILE* in, std::FILE* out, std::atomic<Terminal*>& slot) {
  // Shared by both terminals, so the exit handler is registered once; it reads the slots only at
  // exit and so finds a terminal made later.
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(flush_at_exit); });
  slot = new Terminal(in, out);
  return slot;
}

}  // namespace

Terminal& terminal() {
  static Terminal* const console = made_for_good(stdin, stdout, g_console);
  return *console;
}

Terminal& error_terminal() {
  static Terminal* const errors = [] {
    Terminal* made = made_for_good(stdin, stderr, g_errors);
    made->write_after(terminal());
    return made;
  }();
  return *errors;
}

void print_line(std::u16string_view text) { terminal().write_line(text); }

void print_outside_line(std::u16string_view text) { terminal().write_outside_line(text); }

bool colour_refused() {
  const char* no_colour = std::getenv("NO_COLOR");
  return no_colour != nullptr && no_colour[0] != '\0';
}

// Runs while impl_ still exists, which write_raw needs.
Terminal::~Terminal() { flush(); }

void Terminal::write(std::u16string_view text) {
  if (copy_) copy_(text);
  if (earlier_ != nullptr) earlier_->flush();
  const std::lock_guard<std::mutex> lock(output_mutex_);
  append(text);
}

void Terminal::write_line(std::u16string_view text) { write_line(text, text); }

void Terminal::write_outside_line(std::u16string_view text) {
  const auto shows = [](char16_t c) { return c == u'\t' || !is_control(c); };
  if (!at_terminal() || std::all_of(text.begin(), text.end(), shows)) return write_line(text);
  std::u16string shown;
  for (const char16_t c : text) {
    if (shows(c)) {
      shown += c;
    } else {
      // One unit gives one byte to escape: 0x07 becomes \x07.
      append_hex_escaped(std::string(1, static_cast<char>(c)), shown);
    }
  }
  write_line(text, shown);
}

void Terminal::write_line(std::u16string_view copied, std::u16string_view text) {
  if (copy_) {
    copy_(copied);
    copy_(u"\n");
  }
  if (earlier_ != nullptr) earlier_->flush();
  const std::lock_guard<std::mutex> lock(output_mutex_);
  append(text);
  end_line();
}

void Terminal::write_ascii_line(std::string_view ascii) {
  std::u16string piece;
  // Used once for the copy and once for the output, reusing one buffer: 150000 bytes go as 65536,
  // 65536 and 18928.
  const auto each_piece = [&](auto use) {
    for (std::size_t at = 0; at < ascii.size(); at += kBlock) {
      const std::size_t n = std::min(kBlock, ascii.size() - at);
      piece.resize(n);
      widen_ascii(ascii.data() + at, n, piece.data());
      use(std::u16string_view(piece));
    }
  };
  if (copy_) {
    each_piece([this](std::u16string_view text) { copy_(text); });
    copy_(u"\n");
  }
  if (earlier_ != nullptr) earlier_->flush();
  const std::lock_guard<std::mutex> lock(output_mutex_);
  each_piece([this](std::u16string_view text) { append(text); });
  end_line();
}

void Terminal::flush() {
  const std::lock_guard<std::mutex> lock(output_mutex_);
  write_pending();
}

void Terminal::ready_to_wait() {
  // Called without the output lock, so the step may itself write here; the flush then takes that
  // text along.
  if (before_wait_) before_wait_();
  flush();
}

void Terminal::write_pending_now() {
  if (!output_mutex_.try_lock()) return;
  write_pending();  // no allocation here
  output_mutex_.unlock();
}

std::string Terminal::prepare(std::u16string_view text) const {
  std::string prepared;
  encode(text, prepared);
  return prepared;
}

void Terminal::append(std::u16string_view text) {
  in_blocks(text, kBlock, [this](std::u16string_view piece) {
    encode(piece, pending_);
    // Checked after each piece, so a long text adds at most one encoded piece to less than a block
    // already waiting.
    if (pending_.size() >= kBlock) write_pending();
  });
}

void Terminal::end_line() {
  if (line_end_.empty()) encode(u"\n", line_end_);
  pending_ += line_end_;
  if (by_line_ || pending_.size() >= kBlock) write_pending();
}

void Terminal::write_pending() {
  if (!broken_ && !write_raw(pending_)) broken_ = true;
  pending_.clear();  // written once, should the process still go on to exit
}

std::string Terminal::take_prompt() {
  const std::lock_guard<std::mutex> lock(output_mutex_);
  // With "done\n> " pending, cut is 5: "done\n" is written and "> " returned.
  const std::size_t cut = pending_.rfind('\n') + 1;  // 0 when there is none
  std::string prompt = pending_.substr(cut);
  pending_.erase(cut);
  write_pending();
  return prompt;
}
