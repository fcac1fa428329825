#include "guards/ending.h"

// The signal thread already gives each event a thread of its own.
void take_control_events() { SetConsoleCtrlHandler(WindowEventHandler, TRUE); }
