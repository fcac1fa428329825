#include "console/ending.h"

#include <atomic>
#include <chrono>

#include "console/commands.h"
#include "console/terminal.h"

namespace {

enum Phase { kRunning, kEnding, kExiting };
std::atomic<int> g_phase{kRunning};

// Long enough for an ordinary request, short enough that nobody reaches for
// the kill command.
constexpr std::chrono::seconds kCallWait{5};

constexpr char16_t kWaiting[] =
    u"palvane: waiting up to 5 s for the module's call to return, then unloading it";
constexpr char16_t kNotUnloaded[] =
    u"palvane: the module's call did not return: ending without calling its unload";
constexpr char16_t kEndedAtOnce[] = u"palvane: ended at once: the module's unload was not called";

void print_error(std::u16string_view text) {
  error_terminal().write(text);
  error_terminal().end_line();
}

[[noreturn]] void wait_for_the_end() {
  for (;;) Sleep(60 * 1000);
}

}  // namespace

BOOL WINAPI WindowEventHandler(DWORD dwCtrlType) {
  const bool close = dwCtrlType == CTRL_CLOSE_EVENT;
  int phase = kRunning;
  if (!g_phase.compare_exchange_strong(phase, kEnding)) {
    if (phase == kEnding && !close) print_error(kEndedAtOnce);
    terminal().flush();
    return FALSE;  // the system ends the process
  }
  shiori.close_gate();
  if (close) {
    shiori.unload();  // the close event waits as long as it takes, silently
    return TRUE;
  }
  if (!shiori.unload_within(std::chrono::milliseconds(0))) {
    print_error(kWaiting);
    if (!shiori.unload_within(kCallWait)) print_error(kNotUnloaded);
  }
  // What the program printed shows before the process ends.
  terminal().flush();
  return FALSE;
}

void install_close_handler() { SetConsoleCtrlHandler(WindowEventHandler, TRUE); }

void stop_if_ending() {
  if (g_phase == kEnding) wait_for_the_end();
}

void begin_exit() {
  int phase = kRunning;
  if (!g_phase.compare_exchange_strong(phase, kExiting) && phase == kEnding) wait_for_the_end();
}
