// Everything that watches the run from outside the prompt loop: the ways out
// (control events and signals unload the module first), the slow-call
// watcher and the crash report. One object, the run's, handed the host.
#pragma once

#include "guards/module_watch.h"
#include "host/shiori.h"

class Guards {
 public:
  // Takes the control events and starts watching the module's calls.
  explicit Guards(CShiori& host);
  Guards(const Guards&) = delete;
  Guards& operator=(const Guards&) = delete;

  // The normal way out, after the module was unloaded: from here an event
  // ends the process without touching the host.
  void begin_exit();
  // Once the pause before the end is over: the module's exit-time code runs
  // as the process ends, and a crash in it is named.
  void watch_exit_time_code() { calls_.watch_exit_time_code(); }

 private:
  // Taken first: on POSIX the threads started later, the watcher's
  // included, inherit the blocked signals and leave them to the handler.
  struct ControlEvents {
    explicit ControlEvents(CShiori& host);
  } events_;
  ModuleWatch calls_;
};
