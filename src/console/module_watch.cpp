#include "console/module_watch.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "console/crash_report.h"
#include "console/messages.h"
#include "console/terminal.h"
#include "encoding/encoding.h"
#include "text/text.h"

namespace {

using Clock = std::chrono::steady_clock;

// " (request ID ...)" for a request; nothing for the other calls.
std::u16string during(std::string_view export_name, const std::string& id, Charset charset) {
  if (export_name != "request") return std::u16string();
  const std::u16string wide = charset == Charset::utf8 ? utf8_to_utf16(id.c_str())
                                                       : sjis_to_utf16(id.c_str());
  return message(Message::during_request, {wide});
}

// Arms the crash report for a call. Requests in a row mostly have the same
// ID, so the line is made again only for a call unlike the last one.
class CrashArming {
 public:
  void arm(const ModuleCall& call) {
    if (call.export_name != export_name_ || call.id != id_ || call.charset != charset_) {
      export_name_ = call.export_name;
      id_ = call.id;
      charset_ = call.charset;
      prepare_crash_report(
          message(Message::crashed, {widen(export_name_), during(export_name_, id_, charset_)}));
    }
    arm_crash_report();
  }

 private:
  const char* export_name_ = nullptr;  // none yet
  std::string id_;
  Charset charset_ = Charset::shift_jis;
};

// Looks at the call under way a few times a second while calls are made; a
// call only sets a few fields, so a fast module pays for no thread switch.
// After a look that found no call since the last one it rests until the next
// call, so that a quiet prompt wakes nothing.
class SlowCallWatcher {
 public:
  SlowCallWatcher() : thread_([this] { run(); }) {}
  ~SlowCallWatcher() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  SlowCallWatcher(const SlowCallWatcher&) = delete;
  SlowCallWatcher& operator=(const SlowCallWatcher&) = delete;

  void begin(const ModuleCall& call) {
    std::lock_guard<std::mutex> lock(mutex_);
    export_name_ = call.export_name;
    id_ = call.id;
    charset_ = call.charset;
    started_ = Clock::now();
    active_ = true;
    told_ = false;
    ++calls_;
    if (resting_) wake_.notify_one();
  }

  // Waits for a line being written, so that it is not cut by what follows the call.
  void end() {
    std::lock_guard<std::mutex> lock(mutex_);
    active_ = false;
  }

 private:
  void run() {
    constexpr auto kLook = std::chrono::milliseconds(200);
    constexpr auto kSlow = std::chrono::seconds(kSlowCallSeconds);
    std::unique_lock<std::mutex> lock(mutex_);
    unsigned long looked_at = calls_;
    while (!stop_) {
      if (!active_ && calls_ == looked_at) {
        resting_ = true;
        wake_.wait(lock, [this, looked_at] { return stop_ || calls_ != looked_at; });
        resting_ = false;
      } else {
        wake_.wait_for(lock, kLook, [this] { return stop_; });
      }
      looked_at = calls_;
      if (stop_ || !active_ || told_ || Clock::now() - started_ < kSlow) continue;
      told_ = true;
      explain(message(Message::slow_call,
                      {widen(export_name_), during(export_name_, id_, charset_),
                       decimal(kSlowCallSeconds)}));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool active_ = false;
  bool told_ = false;
  bool resting_ = false;
  unsigned long calls_ = 0;  // begun so far
  const char* export_name_ = "";
  std::string id_;
  Charset charset_ = Charset::shift_jis;
  Clock::time_point started_;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace

void watch_module_calls(CShiori& host) {
  error_terminal();  // made first, so that it outlives the watcher at exit
  static SlowCallWatcher watcher;
  static CrashArming crash;
  install_crash_report();
  host.set_call_watcher([](const ModuleCall* call) {
    if (call != nullptr) {
      crash.arm(*call);
      watcher.begin(*call);
    } else {
      watcher.end();
      disarm_crash_report();
    }
  });
}
