// The crash report on Windows: an unhandled-exception filter that writes the
// armed line, hands the exception to the previous filter, and then ends the
// process with the exception's code. The system's crash machinery stays out:
// a dialog would hold an unattended run until its timeout, and Wine's
// debugger, which takes no notice of the error mode, would dump its report
// into the console.
#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "guards/crash_report.h"

namespace {

LPTOP_LEVEL_EXCEPTION_FILTER g_previous = nullptr;

// "0x" and `digits` hex digits of `value` at `out`; returns the end.
char* put_hex(char* out, std::uintptr_t value, int digits) {
  constexpr char kHex[] = "0123456789ABCDEF";
  *out++ = '0';
  *out++ = 'x';
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) *out++ = kHex[(value >> shift) & 0xF];
  return out;
}

char* put_text(char* out, const char* text) {
  while (*text != '\0') *out++ = *text++;
  return out;
}

LONG WINAPI on_crash(EXCEPTION_POINTERS* info) {
  // "exception 0xC0000005 at 0x0040123F", formatted without the heap, which
  // the crash may have broken.
  char cause[64];
  const EXCEPTION_RECORD& record = *info->ExceptionRecord;
  char* end = put_text(cause, "exception ");
  end = put_hex(end, record.ExceptionCode, 8);
  end = put_text(end, " at ");
  end = put_hex(end, reinterpret_cast<std::uintptr_t>(record.ExceptionAddress),
                static_cast<int>(sizeof(void*) * 2));
  *end = '\0';
  write_crash_report(cause);
  const LONG previous = g_previous != nullptr ? g_previous(info) : EXCEPTION_CONTINUE_SEARCH;
  if (previous != EXCEPTION_CONTINUE_SEARCH) return previous;
  // Not ExitProcess: the module's detach code must not run after its crash.
  TerminateProcess(GetCurrentProcess(), record.ExceptionCode);
  return EXCEPTION_EXECUTE_HANDLER;
}

// A module that calls exit runs the C runtime's exit handlers, this one
// among them; the status it gave is not to be had here.
void on_exit_call() { write_exit_report(""); }

}  // namespace

// The filter runs on any thread, on the system's reserve for a stack overflow.
void prepare_thread_for_module_calls() {}

void install_crash_report() {
  // No dialog for a crash, a missing DLL or a drive without its disk; the
  // run says why itself. Whatever mode was set before is kept.
  constexpr UINT kQuiet = SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX;
  SetErrorMode(SetErrorMode(0) | kQuiet);
  g_previous = SetUnhandledExceptionFilter(on_crash);
  std::atexit(on_exit_call);
}
