#include "console/ending.h"

// The signal thread already gives each event a thread of its own.
void install_close_handler() { SetConsoleCtrlHandler(WindowEventHandler, TRUE); }
