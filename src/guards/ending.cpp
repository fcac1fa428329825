#include "guards/ending.h"

#include <atomic>
#include <chrono>

#include "console/messages.h"
#include "console/terminal.h"
#include "guards/crash_report.h"
#include "text/text.h"

namespace {

enum Phase { kRunning, kEnding, kExiting };
std::atomic<int> g_phase{kRunning};
CShiori* g_host = nullptr;  // set before the handler is installed

// Long enough for an ordinary request, short enough that nobody reaches for
// the kill command.
constexpr std::chrono::seconds kCallWait{5};

[[noreturn]] void wait_for_the_end() {
  for (;;) Sleep(60 * 1000);
}

// An unload under way on another thread is waited for: cutting it short
// loses what the module saves. The close event waits as long as it takes,
// silently; the others as long as for a stuck call. False when it did not
// finish.
bool wait_for_unload(CShiori& host, bool close) {
  if (close) {
    host.unload();
    return true;
  }
  tell_user(message(Message::ending_waiting_unload, {decimal(kCallWait.count())}));
  if (host.unload_within(kCallWait)) return true;
  tell_user(message(Message::ending_unload_unfinished));
  return false;
}

// Whether the event is a person insisting: Ctrl+C or Ctrl+Break typed
// again. A closing terminal hangs up twice a moment apart, and a system
// that shuts down asks again: those wait for the first event's unload.
bool insists(DWORD type) { return type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT; }

// Unloads the module once a call under way has returned. True when this
// event is to end the process: the first one does, once the module is
// unloaded or given up on; a later one leaves that to the first, unless it
// cannot wait (a stuck call, an unload that does not finish) and a person
// insists. `unloaded` tells whether the module's unload ran to its end.
bool unload_for_ending(CShiori& host, DWORD type, bool first, bool& unloaded) {
  const bool close = type == CTRL_CLOSE_EVENT;
  unloaded = true;
  if (host.unload_within(std::chrono::milliseconds(0))) return first;
  if (host.unload_running()) {
    unloaded = wait_for_unload(host, close);
    return !unloaded || first;
  }
  if (!first) {
    if (!insists(type)) return false;
    tell_user(message(Message::ending_at_once));
    unloaded = false;
    return true;
  }
  if (close) {
    host.unload();
    return true;
  }
  tell_user(message(Message::ending_waiting, {decimal(kCallWait.count())}));
  if (host.unload_within(kCallWait)) return true;
  // The wait may have ended as the call returned and an unload began.
  if (host.unload_running()) {
    unloaded = wait_for_unload(host, close);
  } else {
    tell_user(message(Message::ending_not_unloaded));
    unloaded = false;
  }
  return true;
}

}  // namespace

BOOL WINAPI WindowEventHandler(DWORD dwCtrlType) {
  const bool close = dwCtrlType == CTRL_CLOSE_EVENT;
  int phase = kRunning;
  const bool first = g_phase.compare_exchange_strong(phase, kEnding);
  // On the normal way out the module is gone and the output written; what
  // is left may be under destruction, so nothing is touched.
  if (phase == kExiting) return FALSE;
  // The terminal as the shell left it, so that what follows reads well and
  // the shell finds it so.
  terminal().restore_for_exit();
  // The module's unload may run on this thread: a crash in it is reported.
  prepare_thread_for_module_calls();
  CShiori& host = *g_host;
  if (first) host.close_gate();
  bool unloaded = true;
  if (!unload_for_ending(host, dwCtrlType, first, unloaded)) wait_for_the_end();
  terminal().flush();  // what the program printed shows before the process ends
  take_final_step();
  if (!unloaded) end_without_module_code();
  return close ? TRUE : FALSE;  // the system ends the process
}

void install_close_handler(CShiori& host) {
  g_host = &host;
  take_control_events();
}

void stop_if_ending() {
  if (g_phase == kEnding) wait_for_the_end();
}

void begin_exit() {
  int phase = kRunning;
  if (!g_phase.compare_exchange_strong(phase, kExiting) && phase == kEnding) wait_for_the_end();
}
