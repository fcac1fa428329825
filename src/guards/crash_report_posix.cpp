// The crash report on POSIX: a handler for the signals a crash raises, on an
// alternate stack (a module that overflows its stack leaves no room on it),
// which writes the armed line and gives the signal back to whoever had it.
// A module that calls exit is told of by a handler at exit; one that calls
// _exit, which runs none, meets palvane's own _exit, which this executable
// exports in place of the C library's. Linux with glibc, not any POSIX
// system: on_exit is glibc's, exit_group Linux's system call, and the
// instruction that crashed is read from the signal's context for x86 and
// ARM64. Where it was is found with dladdr, which takes no memory.
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "guards/crash_report.h"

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

// The address of the instruction the signal came from; 0 when unknown.
std::uintptr_t instruction(const void* context) {
  const auto* machine = &static_cast<const ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
  return static_cast<std::uintptr_t>(machine->gregs[REG_RIP]);
#elif defined(__i386__)
  return static_cast<std::uintptr_t>(machine->gregs[REG_EIP]);
#elif defined(__aarch64__)
  return static_cast<std::uintptr_t>(machine->pc);
#else
  (void)machine;
  return 0;
#endif
}

}  // namespace

CrashSite crash_site_of(const void* code) noexcept {
  const auto address = reinterpret_cast<std::uintptr_t>(code);
  CrashSite site;
  site.address = address;
  site.tell_address = true;
  Dl_info found{};
  if (address != 0 && dladdr(reinterpret_cast<void*>(address), &found) != 0) {
    site.base = reinterpret_cast<std::uintptr_t>(found.dli_fbase);
    site.file = found.dli_fname;
    site.symbol = found.dli_sname;
    site.symbol_address = reinterpret_cast<std::uintptr_t>(found.dli_saddr);
  }
  return site;
}

namespace {

std::uintptr_t base_of(const void* inside, const char** path) {
  Dl_info found{};
  if (dladdr(inside, &found) == 0) return 0;
  if (path != nullptr) *path = found.dli_fname;
  return reinterpret_cast<std::uintptr_t>(found.dli_fbase);
}

void on_crash(int signal, siginfo_t* info, void* context) {
  std::size_t i = 0;
  while (i + 1 < kCount && kCaught[i].signal != signal) ++i;
  write_crash_report(kCaught[i].name,
                     crash_site_of(reinterpret_cast<const void*>(instruction(context))));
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

pid_t g_process = 0;  // a child the module forks ends as it likes

// " (exit status N)", made without the heap.
void report_exit(int status) {
  if (getpid() != g_process) return;
  char text[40];
  char* p = text + sizeof text;
  *--p = '\0';
  *--p = ')';
  unsigned magnitude =
      status < 0 ? 0u - static_cast<unsigned>(status) : static_cast<unsigned>(status);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (status < 0) *--p = '-';
  constexpr char kBefore[] = " (exit status ";
  p -= sizeof kBefore - 1;
  for (std::size_t i = 0; i + 1 < sizeof kBefore; ++i) p[i] = kBefore[i];
  write_exit_report(p);
}

void on_exit_call(int status, void*) { report_exit(status); }

[[noreturn]] void exit_now(int status) {
  report_exit(status);
  syscall(SYS_exit_group, status);
  __builtin_unreachable();
}

}  // namespace

// The C library's own exit does not come here: it reaches its _exit
// directly. What calls these by name is a module.
// Both are declared noreturn by the C library's headers.
extern "C" void _exit(int status) { exit_now(status); }
extern "C" void _Exit(int status) noexcept { exit_now(status); }

void prepare_thread_for_module_calls() {
  thread_local std::unique_ptr<char[]> stack(new char[sizeof g_stack]);
  ensure_alternate_stack(stack.get());
}

void prepare_crash_place(const void* inside) {
  const char* path = nullptr;
  const std::uintptr_t base = base_of(inside, &path);
  keep_crash_place(base, path);
}

void install_crash_report() {
  keep_own_base(base_of(reinterpret_cast<const void*>(&install_crash_report), nullptr));
  ensure_alternate_stack(g_stack);
  struct sigaction action {};
  action.sa_sigaction = on_crash;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kCount; ++i) sigaction(kCaught[i].signal, &action, &g_previous[i]);
  g_process = getpid();
  on_exit(on_exit_call, nullptr);
}
