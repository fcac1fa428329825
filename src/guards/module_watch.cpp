#include "guards/module_watch.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "console/messages.h"
#include "console/terminal.h"
#include "encoding/encoding.h"
#include "guards/crash_report.h"
#include "platform/file_paths.h"
#include "text/text.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a call may take before a line says so, in seconds.
constexpr int kSlowCallSeconds = 2;

// The details of the last call told of. Requests in a row mostly have the
// same ID, so what is made from them is made again only when they change.
struct CallDetails {
  const char* export_name = nullptr;  // none yet
  std::string id;                     // as sent, in `charset`
  Charset charset = Charset::shift_jis;

  bool same_as(const ModuleCall& call) const {
    return call.export_name == export_name && call.id == id && call.charset == charset;
  }
  void take(const ModuleCall& call) {
    export_name = call.export_name;
    id = call.id;
    charset = call.charset;
  }
  bool releasing() const { return std::string_view(export_name) == kReleaseCall; }
  std::u16string wide_id() const { return decode(charset, id.c_str()); }
  // " (request ID ...)" for a request; nothing for the other calls.
  std::u16string during() const {
    if (std::string_view(export_name) != "request") return std::u16string();
    return message(Message::during_request, {wide_id()});
  }
  // The line for a crash, for the module ending the process, and for a slow
  // call; releasing the library runs the module's exit-time code.
  std::u16string crashed() const {
    if (releasing()) return message(Message::crashed_releasing);
    return message(Message::crashed, {widen(export_name), during()});
  }
  std::u16string ended() const {
    if (releasing()) return message(Message::ended_releasing);
    return message(Message::ended_process, {widen(export_name), during()});
  }
  std::u16string slow(int seconds) const {
    if (releasing()) return message(Message::slow_release, {decimal(seconds)});
    return message(Message::slow_call, {widen(export_name), during(), decimal(seconds)});
  }
};

// For a checking palvane that may have to end this one: the export and the
// ID (UTF-8) of the call that has become slow, in the file it names.
const std::filesystem::path& note_path() {
  static const std::filesystem::path path = path_from_environment(kCallNoteVariable);
  return path;
}

void write_call_note(const CallDetails& details) {
  const std::filesystem::path& path = note_path();
  if (path.empty()) return;
  std::FILE* file = open_file(path, "wb");
  if (file == nullptr) return;
  const std::string id = utf16_to_utf8(details.wide_id().c_str());
  std::fprintf(file, "%s\n%s\n", details.export_name, id.c_str());
  std::fclose(file);
}

void clear_call_note() {
  const std::filesystem::path& path = note_path();
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove(path, ignored);
}

}  // namespace

// Looks at the call under way a few times a second. A call only stores a
// count and a flag, and takes the lock only when it differs from the last
// one, so a fast module pays for no lock and no thread switch.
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

  // True when the call's details differ from the last one's. Only this
  // thread writes them, so it reads them unlocked.
  bool begin(const ModuleCall& call) {
    const bool changed = !details_.same_as(call);
    if (changed) {
      std::lock_guard<std::mutex> lock(mutex_);
      details_.take(call);
    }
    calls_.store(calls_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    active_.store(true, std::memory_order_release);
    return changed;
  }

  // The details of the call begun last; for the thread that begins calls.
  const CallDetails& details() const { return details_; }

  void end() { active_.store(false, std::memory_order_release); }

 private:
  // The details read under the lock are those of the call seen: a call
  // with other details waits for the lock before it stores them.
  void run() {
    constexpr auto kLook = std::chrono::milliseconds(200);
    constexpr auto kSlow = std::chrono::seconds(kSlowCallSeconds);
    // A checking palvane may give a session only a second or two.
    constexpr auto kNoted = std::chrono::milliseconds(400);
    std::unique_lock<std::mutex> lock(mutex_);
    unsigned long seen = 0;
    Clock::time_point since;
    bool told = false;
    bool noted = false;
    while (!wake_.wait_for(lock, kLook, [this] { return stop_; })) {
      // The flag first: a call seen under way has its count stored already.
      if (!active_.load(std::memory_order_acquire)) {
        if (noted) clear_call_note();
        told = noted = false;
        continue;
      }
      const unsigned long call = calls_.load(std::memory_order_acquire);
      if (call != seen) {  // timed from the first look that sees it
        if (noted) clear_call_note();
        seen = call;
        since = Clock::now();
        told = noted = false;
      }
      if (!noted && !note_path().empty() && Clock::now() - since >= kNoted) {
        noted = true;
        terminal().flush();  // what the session showed reaches its checker
        write_call_note(details_);
      }
      if (told || Clock::now() - since < kSlow) continue;
      told = true;
      tell_user(details_.slow(kSlowCallSeconds));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::atomic<unsigned long> calls_{0};  // begun so far
  std::atomic<bool> active_{false};
  CallDetails details_;  // written under the lock
  std::thread thread_;   // last: it starts once the rest is ready
};

ModuleWatch::ModuleWatch(CShiori& host)
    : host_(host), watcher_(std::make_unique<SlowCallWatcher>()) {
  install_crash_report();
  SlowCallWatcher& watcher = *watcher_;
  host_.set_call_watcher([this, &watcher](const ModuleCall* call) {
    if (call != nullptr) {
      // Found once for each module loaded: another may load where one was.
      const void* code = host_.module_code();
      if (code != nullptr && (code != placed_ || std::string_view(call->export_name) == "load")) {
        prepare_crash_place(code);
        placed_ = code;
      }
      // The crash line is made again only for a call unlike the last one.
      if (watcher.begin(*call)) {
        const CallDetails& details = watcher.details();
        prepare_crash_report(details.crashed(), details.ended());
      }
      arm_crash_report();
    } else {
      watcher.end();
      disarm_crash_report();
    }
  });
}

ModuleWatch::~ModuleWatch() { host_.set_call_watcher(nullptr); }

void ModuleWatch::watch_exit_time_code() {
  if (!host_.module_stayed()) return;
  prepare_crash_report(message(Message::crashed_at_exit), u"");
  arm_crash_report();
}
