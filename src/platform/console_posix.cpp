// Console control events on POSIX. SIGHUP, what a closing terminal sends, is
// the close event. It is taken by a thread of its own that waits for it, as
// Windows runs control handlers on a thread of its own: module code never runs
// inside a signal handler. SIGINT is left alone, so Ctrl+C ends the process
// without any handler, as the default Windows handler does.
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

std::mutex handlers_mutex;
std::vector<PHANDLER_ROUTINE> handlers;

void wait_for_close() {
  sigset_t hup;
  sigemptyset(&hup);
  sigaddset(&hup, SIGHUP);
  int signal_number = 0;
  while (sigwait(&hup, &signal_number) != 0) {
  }

  std::vector<PHANDLER_ROUTINE> current;
  {
    std::lock_guard<std::mutex> lock(handlers_mutex);
    current = handlers;
  }
  // The newest handler goes first; one that answers TRUE ends the chain.
  for (auto it = current.rbegin(); it != current.rend(); ++it) {
    if ((*it)(CTRL_CLOSE_EVENT)) break;
  }

  // A closed console ends the process whatever the handlers answered.
  signal(SIGHUP, SIG_DFL);
  pthread_sigmask(SIG_UNBLOCK, &hup, nullptr);
  raise(SIGHUP);
  _exit(128 + SIGHUP);
}

void start_close_watcher() {
  // Threads inherit the mask, so SIGHUP reaches only the watcher's sigwait.
  sigset_t hup;
  sigemptyset(&hup);
  sigaddset(&hup, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &hup, nullptr);
  std::thread(wait_for_close).detach();
}

}  // namespace

BOOL SetConsoleCtrlHandler(PHANDLER_ROUTINE HandlerRoutine, BOOL Add) {
  if (HandlerRoutine == nullptr) return FALSE;
  static std::once_flag started;
  std::call_once(started, start_close_watcher);

  std::lock_guard<std::mutex> lock(handlers_mutex);
  if (Add) {
    handlers.push_back(HandlerRoutine);
    return TRUE;
  }
  auto it = std::find(handlers.begin(), handlers.end(), HandlerRoutine);
  if (it == handlers.end()) return FALSE;
  handlers.erase(it);
  return TRUE;
}

void Sleep(DWORD dwMilliseconds) {
  timespec left{static_cast<time_t>(dwMilliseconds / 1000),
                static_cast<long>(dwMilliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}
