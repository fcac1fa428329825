/*
 * Puts the event handler in place before the call watcher starts.
 */
#include "guards/guards.h"

#include "guards/ending.h"

Guards::ControlEvents::ControlEvents(CShiori& host) { install_close_handler(host); }

Guards::Guards(CShiori& host) : events_(host), calls_(host) {}

void Guards::begin_exit() { ::begin_exit(); }
