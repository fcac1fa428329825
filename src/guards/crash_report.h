// One line on standard error when the process dies of a crash inside the
// module, or when the module ends it (exit, _exit): what happened, in which
// export, during which request. The lines are made ready before each call, so
// that the handler only writes; the process then ends as it would have
// without it, with the same status, and what palvane printed is written
// first.
#pragma once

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

// Steps to take however the process ends early (a crash, the module ending
// it, a control event), after the report: each safe in a signal handler and
// taken at most once. There is room for a few; a step added twice is taken once.
void add_final_step(void (*step)());
void remove_final_step(void (*step)());
void take_final_step() noexcept;

// For the handlers: writes the armed line with `cause` (ASCII) once, then
// takes the final step; false when nothing was armed.
bool write_crash_report(const char* cause) noexcept;
// The same for the module ending the process; `status` (ASCII, such as
// " (exit status 3)") follows the line.
bool write_exit_report(const char* status) noexcept;
