// CShiori: the module host. It holds at most one SHIORI module, composes
// SHIORI/3.0 requests, hands them over in global memory and reads the answers.
// Naming: CShiori and its operations keep their established names.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/encoding.h"
#include "host/answer.h"
#include "host/global_block.h"
#include "host/load_diagnosis.h"
#include "host/module_build.h"
#include "platform/platform.h"

// The module's exports: C calling convention, lengths as a C long.
using ShioriLoadFn = BOOL(__cdecl*)(HGLOBAL h, long len);
using ShioriRequestFn = HGLOBAL(__cdecl*)(HGLOBAL h, long* len);
using ShioriUnloadFn = BOOL(__cdecl*)();

// One exchange as it crossed the module boundary, for a watcher such as a
// trace. `response` holds the whole reported length, zero bytes included; it
// is empty when nothing could be read (no block, a negative length).
struct ShioriExchange {
  std::string_view request;  // the bytes handed over
  Charset request_charset;
  bool response_null;    // the module returned no block
  long response_length;  // as the module reported it, even when negative
  std::string_view response;
  Charset response_charset;  // derived from the response, as the host now speaks
  long long microseconds;    // the module's request call alone
};
using ShioriObserver = std::function<void(const ShioriExchange&)>;

// What the last load did, for the console to explain.
struct LoadReport {
  LoadFailure failure;      // problem none when the module loaded
  std::string directory;    // handed to the module's load
  BOOL load_result = TRUE;  // what the module's load returned
};

// One call into the module, told to a watcher before it is made.
struct ModuleCall {
  const char* export_name;  // "load", "request" or "unload", or kReleaseCall
  std::string_view id;      // a request's ID as sent, in `charset`; empty for the others
  Charset charset = Charset::shift_jis;
};
// Releasing the library, where its exit-time code (static destructors) runs.
inline constexpr char kReleaseCall[] = "FreeLibrary";
// Told of each call before it is made, and with null once it returned.
using ModuleCallWatcher = std::function<void(const ModuleCall* call)>;

// A record of every call into the module in full, for a call log. It is told
// of a call before it is made, so that a crash inside leaves the call
// recorded, and again once it returned.
class CallRecorder {
 public:
  virtual ~CallRecorder() = default;
  // `bytes`: the folder handed to load, or the request; nothing for unload.
  virtual void calling(const ModuleCall& call, std::string_view bytes) = 0;
  // load and unload: what the export returned, and how long it took.
  virtual void returned(const ModuleCall& call, BOOL result, long long microseconds) = 0;
  // request: the exchange as a trace sees it (its request may be empty).
  virtual void answered(const ShioriExchange& exchange) = 0;
};

// Where the module's own standard output goes, told around every call into
// the module (and the release of its library). After each call of a module
// that has printed, the host writes out the C library's output, which the
// module's printf and C++ streams fill, so that it shows where it was
// written, and tells this first, so that palvane's own output waiting to be
// written goes before it.
class ModuleStdout {
 public:
  virtual ~ModuleStdout() = default;
  // Before a call; `may_print`: the module may write to standard output at
  // once (a load, or a module that printed before).
  virtual void calling(bool may_print) = 0;
  // Once the call returned, with the module's output waiting in the C
  // library's standard output, about to be written out.
  virtual void flushing() = 0;
  // Once the call returned and its output was written out.
  virtual void returned() = 0;
};

// A header the user set for every request: text, sent in the module's
// charset as the References are.
struct RequestHeader {
  std::u16string name;
  std::u16string value;
};

// Why a header cannot be set: a name palvane composes itself (Charset, ID,
// Reference*, in any letter case), or a name or value that would break the
// request's lines (a name empty or with a colon; CR, LF or NUL anywhere).
enum class HeaderProblem { none, reserved, bad_name, bad_value };
HeaderProblem header_problem(std::u16string_view name, std::u16string_view value);

// The process's current directory, at whatever length the system reports;
// false when it cannot be had at all.
bool current_directory(std::string& dir);

class CShiori {
 public:
  explicit CShiori(std::string strSenderName);
  ~CShiori();
  CShiori(const CShiori&) = delete;
  CShiori& operator=(const CShiori&) = delete;

  // Loads `filename` from `strDirPath` (empty: the current directory); a
  // module named by its absolute path is handed its own folder, unless
  // every module is to be handed `strDirPath` (see below).
  bool load(const char* filename, std::string strDirPath);
  // From now on, a module named by its absolute path is handed the folder
  // load is given too: a session run in a copy of the ghost's folder keeps
  // what any module saves in that copy.
  void hand_the_folder_always() { folder_always_ = true; }
  bool unload();
  bool isexist();

  // For the way out: no load or request starts after this (they fail at
  // once); one under way ends as usual.
  void close_gate();
  // unload, once a call into the module under way has returned, if it does
  // within `wait`; false, with nothing done, when it does not.
  bool unload_within(std::chrono::milliseconds wait);
  // Whether the module released by the last unload is still in memory: a
  // library the system would not unmap (a C++ module's unique symbols on
  // Linux, a DLL that pinned itself). Loading it again then runs the same
  // build, its static data as it was.
  bool module_stayed() const { return stayed_; }
  // Whether loading that module again would run an older build than its file
  // now holds: it stayed in memory, and the file was rebuilt since.
  bool runs_old_build();
  // Whether an unload is under way, on whichever thread: read without the
  // lock, so that a control event can tell it from a stuck request.
  bool unload_running() const { return unload_running_; }
  // How many calls into the module (its exports, and its release) have been
  // made: a change tells that the module ran, and may have written files.
  unsigned long module_calls() const { return calls_; }
  // An address in the loaded module's code (one of its exports), for a
  // watcher to name the file a crash is in; null when none is loaded. Read
  // on the thread that calls, as the call is told.
  const void* module_code() const;

  // Composing forms: GET when `get`, NOTIFY otherwise; `id` in the ANSI code page.
  Answer ask(bool get, const char* id, const std::vector<std::u16string>& references);
  // The same, freeing the References once composed, so that a large one is
  // not held through the module's call.
  Answer ask(bool get, const char* id, std::vector<std::u16string>&& references);
  // The same for an ID as typed: sent as its ANSI form would be.
  Answer ask(bool get, std::u16string_view id, const std::vector<std::u16string>& references);
  Answer ask(bool get, std::u16string_view id, std::vector<std::u16string>&& references);
  // Exchange form: `text` is the whole request text.
  Answer ask(const char16_t* text);
  // The same for a request's bytes as they stand, read in the charset their
  // own Charset line names; each bare LF becomes CR LF, and the empty line
  // that closes a request is added where it is missing.
  Answer ask_raw(std::string bytes);

  // Headers for every request from now on, the identity questions included;
  // names are case-sensitive. One named SecurityLevel or Sender takes the
  // place of palvane's own line, any other follows Sender in the order first
  // set. set_header does nothing but return the problem when there is one.
  HeaderProblem set_header(std::u16string name, std::u16string value);
  void remove_header(std::u16string_view name);
  std::vector<RequestHeader> headers();

  // ask's forms for the answer's text alone.
  std::u16string request(bool getflg, const char* strID, const std::vector<std::u16string>& vecRef);
  std::u16string request(bool getflg, const char* strID, std::vector<std::u16string>&& vecRef);
  // The count is followed by that many `const char16_t*` values.
  std::u16string request(bool getflg, const char* strID, int count, ...);
  std::u16string request(const char16_t* ps);

  // The header parse, into a map of copies. Kept for callers of the host;
  // the exchange itself parses into views of the response block.
  static bool RequestAnalyze(const std::string& strRequest,
                             std::map<std::string, std::string>& mapRequest);

  // Called after every exchange with the module; empty for none.
  void set_observer(ShioriObserver observer);
  // Told around every call into the module; empty for none.
  void set_call_watcher(ModuleCallWatcher watcher);
  // Told every call in full; null for none. The recorder outlives its use.
  void set_recorder(CallRecorder* recorder);
  // Told around every call, for the module's standard output; null for
  // none. It outlives its use.
  void set_module_stdout(ModuleStdout* out);

  // What the last load did; a load refused at once (after a failed one, or
  // on the way out) leaves it as it was.
  LoadReport last_load();

  // The charset requests start in, at load and again after unload
  // (Shift_JIS unless chosen); choosing it switches the current one too.
  void set_start_charset(Charset charset);
  Charset start_charset();

  // Read-only views for tests and tools.
  bool is_failed();
  Charset current_charset();
  std::string module_path();

 private:
  using Lock = std::lock_guard<std::recursive_timed_mutex>;
  struct Returned;  // what the module's request handed back

  // The request's bytes in the current charset, composed without a wide copy.
  RequestBlock compose(bool get, std::u16string_view id,
                       const std::vector<std::u16string>& references);
  // What every composing form comes to: `id` as it is sent, and the References
  // to free once composed, if the caller lets them go.
  Answer ask_sent(bool get, std::u16string_view id, const std::vector<std::u16string>& references,
                  std::vector<std::u16string>* let_go);
  // The value set for `name`, else `fixed`.
  std::u16string_view header_or(std::u16string_view name, std::u16string_view fixed) const;
  // "err" at once when there is no module to call. `sent` is the charset the
  // bytes are in.
  Answer guarded_exchange(RequestBlock request, Charset sent);
  Answer exchange(RequestBlock request, Charset sent);
  // The steps of an exchange: the call, the request's block handed over with
  // a cell for its length (false when no memory is left for the cell), and
  // the observer.
  bool call_request(RequestBlock request, Charset sent, Returned& returned);
  void tell_observer(std::string_view request, Charset sent, const Returned& returned);
  // A call of load or unload, told to the watcher and the recorder.
  template <typename Call>
  BOOL call_export(const ModuleCall& call, std::string_view bytes, Call export_call);
  // Finds the library and its exports and hands over the directory; false
  // for any failure, which load then marks.
  bool attach(const char* filename, std::string directory);

  // Every operation takes this, so the close handler's unload waits for an
  // exchange under way instead of freeing the library under it.
  std::recursive_timed_mutex mutex_;
  std::atomic<bool> gate_closed_{false};
  std::atomic<bool> unload_running_{false};
  std::atomic<unsigned long> calls_{0};
  bool stayed_ = false;
  bool folder_always_ = false;
  // The file of the build loaded last, and which build it was then.
  std::string build_path_;
  ModuleBuild build_;

  bool failed_ = false;
  bool loaded_ = false;
  std::u16string sender_;
  std::vector<RequestHeader> headers_;
  Charset charset_ = Charset::shift_jis;
  Charset start_charset_ = Charset::shift_jis;
  std::string path_;
  HMODULE module_ = nullptr;
  ShioriObserver observer_;
  ModuleCallWatcher call_watcher_;
  CallRecorder* recorder_ = nullptr;
  ModuleStdout* module_stdout_ = nullptr;
  LoadReport load_report_;
  ShioriRequestFn fn_request_ = nullptr;
  ShioriLoadFn fn_load_ = nullptr;
  ShioriUnloadFn fn_unload_ = nullptr;
};
