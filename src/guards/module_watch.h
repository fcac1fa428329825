// Every call into the module, watched: a crash inside it is named, and a call
// that has not returned after a few seconds is told about while it runs.
#pragma once

#include <memory>

#include "host/shiori.h"

// The environment variable that names the file where a replaying palvane
// notes the module call that has become slow, for the palvane checking it.
inline constexpr char kCallNoteVariable[] = "PALVANE_CALL_NOTE";

class SlowCallWatcher;

// Watches `host`'s calls for as long as it lives, on a thread of its own.
class ModuleWatch {
 public:
  explicit ModuleWatch(CShiori& host);
  ~ModuleWatch();
  ModuleWatch(const ModuleWatch&) = delete;
  ModuleWatch& operator=(const ModuleWatch&) = delete;

  // On the way out, after the last unload: a module that stayed in memory
  // runs its exit-time code as the process ends, and a crash there is named
  // too.
  void watch_exit_time_code();

 private:
  CShiori& host_;
  std::unique_ptr<SlowCallWatcher> watcher_;
  const void* placed_ = nullptr;  // the module code the crash place was found from
};
