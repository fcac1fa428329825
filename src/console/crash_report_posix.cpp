// The crash report on POSIX: a handler for the signals a crash raises, on an
// alternate stack (a module that overflows its stack leaves no room on it),
// which writes the armed line and gives the signal back to whoever had it.
#include <signal.h>

#include <cstddef>
#include <memory>

#include "console/crash_report.h"

namespace {

struct Caught {
  int signal;
  const char* name;
};
constexpr Caught kCaught[] = {{SIGSEGV, "SIGSEGV (invalid memory access)"},
                              {SIGBUS, "SIGBUS (bus error)"},
                              {SIGILL, "SIGILL (illegal instruction)"},
                              {SIGFPE, "SIGFPE (arithmetic error)"},
                              {SIGABRT, "SIGABRT (abort)"}};
constexpr std::size_t kCount = sizeof kCaught / sizeof kCaught[0];

struct sigaction g_previous[kCount];
alignas(16) char g_stack[64 * 1024];

void on_crash(int signal, siginfo_t* info, void*) {
  std::size_t i = 0;
  while (i + 1 < kCount && kCaught[i].signal != signal) ++i;
  write_crash_report(kCaught[i].name);
  // As without us: the previous action, which a fault meets again when the
  // instruction runs again, and a sent signal once it is sent again.
  sigaction(signal, &g_previous[i], nullptr);
  if (info->si_code <= 0) raise(signal);
}

// A sanitizer may have put one in place already; that one serves as well.
// The stack is per thread; `memory` is used when the thread has none.
void ensure_alternate_stack(char* memory) {
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t ours{};
  ours.ss_sp = memory;
  ours.ss_size = sizeof g_stack;
  sigaltstack(&ours, nullptr);
}

}  // namespace

void prepare_thread_for_module_calls() {
  thread_local std::unique_ptr<char[]> stack(new char[sizeof g_stack]);
  ensure_alternate_stack(stack.get());
}

void install_crash_report() {
  ensure_alternate_stack(g_stack);
  struct sigaction action {};
  action.sa_sigaction = on_crash;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kCount; ++i) sigaction(kCaught[i].signal, &action, &g_previous[i]);
}
