// The process's console streams, the same on every platform.
#include "console/terminal.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "console/messages.h"
#include "text/text.h"

namespace {

std::atomic<Terminal*> g_console{nullptr};
std::atomic<Terminal*> g_errors{nullptr};

void flush_at_exit() {
  for (Terminal* made : {g_console.load(), g_errors.load()}) {
    if (made != nullptr) made->flush();
  }
}

Terminal* made_for_good(std::FILE* in, std::FILE* out, std::atomic<Terminal*>& slot) {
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

void refuse_line(std::u16string& line, std::size_t longest) {
  std::u16string().swap(line);
  explain(message(Message::line_refused, {decimal(static_cast<long long>(longest >> 20))}));
}

void print_line(std::u16string_view text) {
  terminal().write_line(text);
}
