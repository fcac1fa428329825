#include "console/ending.h"

#include <atomic>
#include <chrono>

#include "console/commands.h"
#include "console/messages.h"
#include "console/terminal.h"
#include "text/text.h"

namespace {

enum Phase { kRunning, kEnding, kExiting };
std::atomic<int> g_phase{kRunning};

// Long enough for an ordinary request, short enough that nobody reaches for
// the kill command.
constexpr std::chrono::seconds kCallWait{5};

[[noreturn]] void wait_for_the_end() {
  for (;;) Sleep(60 * 1000);
}

}  // namespace

BOOL WINAPI WindowEventHandler(DWORD dwCtrlType) {
  const bool close = dwCtrlType == CTRL_CLOSE_EVENT;
  int phase = kRunning;
  if (!g_phase.compare_exchange_strong(phase, kEnding)) {
    if (phase == kEnding && !close) explain(message(Message::ending_at_once));
    terminal().flush();
    return FALSE;  // the system ends the process
  }
  shiori.close_gate();
  if (close) {
    shiori.unload();  // the close event waits as long as it takes, silently
    terminal().flush();
    return TRUE;
  }
  if (!shiori.unload_within(std::chrono::milliseconds(0))) {
    explain(message(Message::ending_waiting, {decimal(kCallWait.count())}));
    if (!shiori.unload_within(kCallWait)) explain(message(Message::ending_not_unloaded));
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
