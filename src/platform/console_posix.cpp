// Console control events on POSIX. The signals that end a console program
// stand for the Windows events: SIGINT is Ctrl+C, SIGQUIT (Ctrl+\)
// Ctrl+Break, SIGTERM the system asking the program to end (shutdown),
// SIGHUP, what a closing terminal sends, the close event. A thread of its own waits for them, and
// each event runs the handlers on a fresh thread, as Windows does: module code never runs inside a
// signal handler, and a second Ctrl+C reaches the handlers while the first is still at work. When
// no handler takes the event, or for the close event whatever they answer, the process ends by the
// signal, as it would have.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace {

struct Event {
  int signal_number;
  DWORD code;
};
constexpr Event kEvents[] = {{SIGINT, CTRL_C_EVENT},
                             {SIGQUIT, CTRL_BREAK_EVENT},
                             {SIGTERM, CTRL_SHUTDOWN_EVENT},
                             {SIGHUP, CTRL_CLOSE_EVENT}};

// Never destroyed: an event may arrive while the process exits.
std::mutex& handlers_mutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
std::vector<PHANDLER_ROUTINE>& handlers() {
  static auto* list = new std::vector<PHANDLER_ROUTINE>;
  return *list;
}

sigset_t event_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (const Event& event : kEvents) sigaddset(&set, event.signal_number);
  return set;
}

[[noreturn]] void die_by(int signal_number) {
  signal(signal_number, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);
}

void run_handlers(Event event) {
  std::vector<PHANDLER_ROUTINE> current;
  {
    std::lock_guard<std::mutex> lock(handlers_mutex());
    current = handlers();
  }
  // The newest handler goes first; one that answers TRUE ends the chain.
  for (auto it = current.rbegin(); it != current.rend(); ++it) {
    if ((*it)(event.code) && event.code != CTRL_CLOSE_EVENT) return;
  }
  die_by(event.signal_number);
}

void watch_events() {
  const sigset_t set = event_signals();
  for (;;) {
    int signal_number = 0;
    if (sigwait(&set, &signal_number) != 0) continue;
    for (const Event& event : kEvents) {
      if (event.signal_number == signal_number) std::thread(run_handlers, event).detach();
    }
  }
}

void start_event_watcher() {
  // Threads inherit the mask, so these signals reach only the watcher's sigwait.
  const sigset_t set = event_signals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  std::thread(watch_events).detach();
}

}  // namespace

BOOL SetConsoleCtrlHandler(PHANDLER_ROUTINE HandlerRoutine, BOOL Add) {
  if (HandlerRoutine == nullptr) return FALSE;
  static std::once_flag started;
  std::call_once(started, start_event_watcher);

  std::lock_guard<std::mutex> lock(handlers_mutex());
  std::vector<PHANDLER_ROUTINE>& list = handlers();
  if (Add) {
    list.push_back(HandlerRoutine);
    return TRUE;
  }
  auto it = std::find(list.begin(), list.end(), HandlerRoutine);
  if (it == list.end()) return FALSE;
  list.erase(it);
  return TRUE;
}

void Sleep(DWORD dwMilliseconds) {
  timespec left{static_cast<time_t>(dwMilliseconds / 1000),
                static_cast<long>(dwMilliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}
