// How palvane ends when the console or the system asks it to: Ctrl+C,
// Ctrl+Break, logoff, shutdown and the close event (SIGINT, SIGTERM and SIGHUP
// on POSIX) unload the module first, so that what it saves in unload is not
// lost.
#pragma once

#include "host/shiori.h"
#include "platform/platform.h"

// Runs on a thread of its own for each event: closes the host to new calls,
// waits a short while for a call under way, unloads, and leaves the end of the
// process to the system (TRUE only for the close event, which ends it anyway).
// A second event while the first is at work ends the process at once.
BOOL WINAPI WindowEventHandler(DWORD dwCtrlType);
// Makes WindowEventHandler take the console's events for `host`, each on a
// thread of its own, so that a second Ctrl+C reaches it while the first one
// waits.
void install_close_handler(CShiori& host);
// The platform's part of that: the events handed to WindowEventHandler.
void take_control_events();
// Also the platform's: once palvane gives up on the module's unload, the end
// of the process runs none of the module's code either (its detach code,
// its static destructors), which would save state that its call under way
// has only half changed.
void end_without_module_code();

// The main thread's side. Once an ending has begun, the main thread starts
// nothing more: it waits here until the handler ends the process.
void stop_if_ending();
// The normal way out, after the module was unloaded: from here an event ends
// the process without touching the host.
void begin_exit();
