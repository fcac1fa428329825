#include "guards/ending.h"

// The signal thread already gives each event a thread of its own.
void take_control_events() { SetConsoleCtrlHandler(WindowEventHandler, TRUE); }

// The event's signal ends the process once the handlers return: like
// _exit, it runs no exit-time code of the module's, and the status stays
// the signal's.
void end_without_module_code() {}
