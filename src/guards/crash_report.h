// One line on standard error when the process dies of a crash inside the
// module, or when the module ends it (exit, _exit): what happened, in which
// export, during which request, and for a crash the file and offset of the
// instruction. The lines are made ready before each call, so
// that the handler only writes; the process then ends as it would have
// without it, with the same status, and what palvane printed is written
// first.
#pragma once

#include <cstdint>
#include <string_view>

// Signals on POSIX, an unhandled-exception filter on Windows.
void install_crash_report();
// For a thread other than the main one that may call into the module (a
// control event's): a crash there is reported too, a stack overflow included.
void prepare_thread_for_module_calls();

// Makes `crash` the line a crash ends with once armed, and `ended` the one
// the module ending the process does (its status follows); disarms.
void prepare_crash_report(std::u16string_view crash, std::u16string_view ended);
// Until disarmed, a crash ends with the prepared line, then the cause.
void arm_crash_report();
void disarm_crash_report();

// Names the module file whose code the calls are in, for a crash line to
// say where: `inside` is any address in it (an export). Its base and name
// are found here, before the call, so that a handler needs no look-up for
// them. Made while disarmed.
void prepare_crash_place(const void* inside);

// Steps to take however the process ends early (a crash, the module ending
// it, a control event), after the report: each safe in a signal handler and
// taken at most once. There is room for a few; a step added twice is taken once.
void add_final_step(void (*step)());
void remove_final_step(void (*step)());
void take_final_step() noexcept;

// For the handlers: where the crashing instruction is, as the system tells.
struct CrashSite {
  std::uintptr_t address = 0;
  std::uintptr_t base = 0;       // of the file that holds it; 0 when none does
  const char* file = nullptr;    // its path; the module's own name is prepared ahead
  const char* symbol = nullptr;  // the nearest symbol at or below it, if any
  std::uintptr_t symbol_address = 0;
  bool tell_address = false;  // the cause does not say the address
};
// The platform's look-up of the instruction at `address`.
CrashSite crash_site_of(const void* address) noexcept;
// For the platforms: the module's file, which prepare_crash_place found.
void keep_crash_place(std::uintptr_t base, const char* path);
// palvane's own executable: a crash in its code is not the module's.
void keep_own_base(std::uintptr_t base);

// For the handlers: writes the armed line with `cause` (ASCII) and where it
// was once, then takes the final step; false when nothing was armed, or when
// the crash is in palvane's own code, which is then not blamed on the module.
bool write_crash_report(const char* cause, const CrashSite& site) noexcept;
// The same for the module ending the process; `status` (ASCII, such as
// " (exit status 3)") follows the line.
bool write_exit_report(const char* status) noexcept;
