// Windows runs one control handler at a time: a Ctrl+C that waits for the
// module would hold the next one back until it is done. Ctrl+C and
// Ctrl+Break are therefore taken on a thread of their own and the system is
// told they are handled; when WindowEventHandler leaves the end to the
// system, the process ends as the system would have ended it. The others
// (close, logoff, shutdown) stay where they are: the system ends the process
// once their handler returns.
#include <thread>

#include "guards/ending.h"

namespace {

BOOL WINAPI take_on_own_thread(DWORD code) {
  if (code != CTRL_C_EVENT && code != CTRL_BREAK_EVENT) return WindowEventHandler(code);
  std::thread([code] {
    if (!WindowEventHandler(code)) ExitProcess(STATUS_CONTROL_C_EXIT);
  }).detach();
  return TRUE;
}

}  // namespace

void take_control_events() { SetConsoleCtrlHandler(take_on_own_thread, TRUE); }

// ExitProcess would run the module's DLL_PROCESS_DETACH and static
// destructors while its call may still be under way; the status is the one
// the system ends a process with on these events.
void end_without_module_code() { TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT); }
