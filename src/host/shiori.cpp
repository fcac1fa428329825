// CShiori's lifecycle and exchange: loading and releasing the module, and
// each request handed over in global memory, timed and told to the watchers.
#include "host/shiori.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "encoding/encoding.h"
#include "host/c_output.h"
#include "host/response.h"
#include "text/text.h"

namespace {

using Clock = std::chrono::steady_clock;

long long microseconds(Clock::duration took) {
  return std::chrono::duration_cast<std::chrono::microseconds>(took).count();
}

template <typename Fn>
Fn find_export(HMODULE module, const char* name) {
  // Through the generic function type, which every function pointer casts to
  // without a warning.
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The whole reported length for an observer, zero bytes included; empty when
// memory runs out, as a trace is not worth failing the exchange for.
std::string copy_whole(HGLOBAL block, long length) noexcept {
  try {
    return std::string(static_cast<const char*>(block), static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    return std::string();
  }
}

// The request's ID as sent, for a watcher of calls: bytes, so that a watcher
// decodes it only when it has something to say.
std::string request_id(std::string_view bytes) {
  constexpr std::string_view kId = "\r\nID: ";
  const std::size_t start = bytes.find(kId);
  if (start == std::string_view::npos) return {};
  const std::size_t from = start + kId.size();
  const std::size_t end = bytes.find("\r\n", from);
  return std::string(bytes.substr(from, end == std::string_view::npos ? end : end - from));
}

// Tells a watcher of a call into the module, and again once it returned;
// then writes out what the module left in the C library's output, so that
// it shows in its place and not at exit.
class CallNotice {
 public:
  CallNotice(const ModuleCallWatcher& watcher, ModuleStdout* out, const ModuleCall& call)
      : watcher_(watcher), out_(out) {
    if (out_ != nullptr)
      out_->calling(std::strcmp(call.export_name, "load") == 0 || c_stdout_used());
    if (watcher_) watcher_(&call);
  }
  ~CallNotice() {
    if (watcher_) watcher_(nullptr);
    // A module that never printed has left nothing there.
    if (c_stdout_used()) {
      if (out_ != nullptr && c_stdout_waiting()) out_->flushing();
      flush_c_output();
    }
    if (out_ != nullptr) out_->returned();
  }
  CallNotice(const CallNotice&) = delete;
  CallNotice& operator=(const CallNotice&) = delete;

 private:
  const ModuleCallWatcher& watcher_;
  ModuleStdout* out_;
};

}  // namespace

bool current_directory(std::string& dir) {
  DWORD size = GetCurrentDirectoryA(0, nullptr);
  while (size != 0) {
    std::string buffer(size, '\0');
    const DWORD written = GetCurrentDirectoryA(size, buffer.data());
    if (written == 0) return false;
    if (written < size) {
      buffer.resize(written);
      dir = std::move(buffer);
      return true;
    }
    size = written;  // it grew in between: the answer is the size needed
  }
  return false;
}

CShiori::CShiori(std::string strSenderName) : sender_(sjis_to_utf16(strSenderName.c_str())) {}

CShiori::~CShiori() {
  Lock lock(mutex_);
  if (module_ != nullptr) FreeLibrary(module_);
}

template <typename Call>
BOOL CShiori::call_export(const ModuleCall& call, std::string_view bytes, Call export_call) {
  if (recorder_ != nullptr) recorder_->calling(call, bytes);
  const Clock::time_point start = recorder_ != nullptr ? Clock::now() : Clock::time_point();
  BOOL result = FALSE;
  {
    ++calls_;
    const CallNotice notice(call_watcher_, module_stdout_, call);
    result = export_call();
  }
  if (recorder_ != nullptr) recorder_->returned(call, result, microseconds(Clock::now() - start));
  return result;
}

namespace {

// A function's address as data, as the system's look-ups take it.
template <typename Function>
const void* address_of(Function function) {
  const void* address = nullptr;
  static_assert(sizeof address == sizeof function);
  std::memcpy(&address, &function, sizeof address);
  return address;
}

}  // namespace

const void* CShiori::module_code() const {
  if (fn_load_ != nullptr) return address_of(fn_load_);
  if (fn_request_ != nullptr) return address_of(fn_request_);
  return fn_unload_ != nullptr ? address_of(fn_unload_) : nullptr;
}

bool CShiori::load(const char* filename, std::string strDirPath) {
  Lock lock(mutex_);
  if (failed_ || gate_closed_) return false;
  if (attach(filename != nullptr ? filename : "", std::move(strDirPath))) {
    loaded_ = true;
    return true;
  }
  failed_ = true;  // refuses every load until unload clears it
  return false;
}

bool CShiori::attach(const char* filename, std::string directory) {
  load_report_ = LoadReport();
  LoadFailure& failure = load_report_.failure;
  const bool absolute = is_absolute_path(filename);
  if (absolute && !folder_always_) {
    // A module named by its full path finds its files beside it.
    const std::string_view name(filename);
    directory = name.substr(0, name.find_last_of(kFolderEnds) + 1);
  } else if (directory.empty()) {
    if (!current_directory(directory)) {
      failure.problem = LoadProblem::no_folder;
      return false;
    }
    directory += kPathSeparator;
  }
  path_ = absolute ? std::string(filename) : directory + filename;

  // A library still in memory from an earlier load runs that load's build.
  if (path_ != build_path_ || GetModuleHandleA(path_.c_str()) == nullptr) {
    build_path_ = path_;
    build_ = build_of(path_);
  }
  ++calls_;  // the library's own start-up code runs here
  module_ = LoadLibraryA(path_.c_str());
  if (module_ == nullptr) {
    failure = diagnose_load_failure(path_);
    return false;
  }
  fn_load_ = find_export<ShioriLoadFn>(module_, "load");
  fn_request_ = find_export<ShioriRequestFn>(module_, "request");
  fn_unload_ = find_export<ShioriUnloadFn>(module_, "unload");
  const std::pair<bool, const char*> exports[] = {{fn_load_ != nullptr, "load"},
                                                  {fn_request_ != nullptr, "request"},
                                                  {fn_unload_ != nullptr, "unload"}};
  for (const auto& [found, name] : exports) {
    if (found) continue;
    failure.problem = LoadProblem::missing_export;
    failure.detail += (failure.detail.empty() ? "" : ", ") + std::string(name);
  }
  if (failure.problem != LoadProblem::none) return false;

  HGLOBAL block = GlobalAlloc(GMEM_FIXED, directory.size() + 1);
  if (block == nullptr) {
    failure.problem = LoadProblem::no_memory;
    return false;
  }
  std::memcpy(block, directory.c_str(), directory.size() + 1);
  load_report_.directory = directory;
  // The block is the module's now.
  load_report_.load_result = call_export({"load", {}}, directory, [&] {
    return fn_load_(block, static_cast<long>(directory.size()));
  });
  return true;
}

bool CShiori::unload() {
  Lock lock(mutex_);
  const RaisedFlag running(unload_running_);
  if (module_ != nullptr && fn_unload_ != nullptr) call_export({"unload", {}}, {}, fn_unload_);
  if (module_ != nullptr) {
    ++calls_;
    const CallNotice notice(call_watcher_, module_stdout_, {kReleaseCall, {}});
    FreeLibrary(module_);
    stayed_ = GetModuleHandleA(path_.c_str()) != nullptr;
  }
  failed_ = false;
  loaded_ = false;
  module_ = nullptr;
  charset_ = start_charset_;
  fn_request_ = nullptr;
  fn_load_ = nullptr;
  fn_unload_ = nullptr;
  return true;
}

bool CShiori::runs_old_build() {
  Lock lock(mutex_);
  return stayed_ && module_ == nullptr && path_ == build_path_ && build_of(path_) != build_;
}

void CShiori::close_gate() { gate_closed_ = true; }

bool CShiori::unload_within(std::chrono::milliseconds wait) {
  std::unique_lock<std::recursive_timed_mutex> lock(mutex_, wait);
  return lock.owns_lock() && unload();
}

bool CShiori::isexist() {
  Lock lock(mutex_);
  return loaded_;
}

// What the module's request handed back: both blocks are the host's from
// then on, freed on the way out, the response block first.
struct CShiori::Returned {
  GlobalBlock length_cell;
  GlobalBlock block;
  long size = 0;           // as the module reported it, even when negative
  Clock::duration took{};  // the call alone; measured only for an observer

  // A module that breaks the contract: nothing readable came back.
  bool readable() const { return size >= 0 && (block != nullptr || size == 0); }
};

Answer CShiori::guarded_exchange(RequestBlock request, Charset sent) {
  // Nothing to call: a failed load, no module at all, or the way out begun.
  if (failed_ || !loaded_ || gate_closed_) {
    Answer answer;
    answer.text = kAnswerErr;
    return answer;
  }
  return exchange(std::move(request), sent);
}

Answer CShiori::exchange(RequestBlock request, Charset sent) {
  // The module may free the block it is handed: an observer sees a copy.
  const std::string seen = observer_ ? std::string(request.bytes()) : std::string();
  Returned returned;
  if (!call_request(std::move(request), sent, returned)) return out_of_memory_answer();
  if (!returned.readable()) {
    tell_observer(seen, sent, returned);
    return unreadable_answer(returned.block == nullptr, returned.size);
  }
  ParsedResponse response = parse_response(returned.block.get(), returned.size);
  charset_ = charset_of(response);
  tell_observer(seen, sent, returned);
  Answer answer = interpret(response, charset_);
  if (!answer.ascii.empty()) answer.block = std::move(returned.block);  // where `ascii` lies
  return answer;
}

bool CShiori::call_request(RequestBlock request, Charset sent, Returned& returned) {
  const std::string id = call_watcher_ ? request_id(request.bytes()) : std::string();
  const ModuleCall call{"request", id, sent};
  auto* length = static_cast<long*>(GlobalAlloc(GMEM_FIXED, sizeof(long)));
  if (length == nullptr) return false;
  *length = static_cast<long>(request.size);
  if (recorder_ != nullptr) recorder_->calling(call, request.bytes());
  const bool timed = observer_ || recorder_ != nullptr;
  HGLOBAL block = request.block.release();

  HGLOBAL response = nullptr;
  {
    ++calls_;
    const CallNotice notice(call_watcher_, module_stdout_, call);
    // The clock is read only when someone watches.
    const Clock::time_point start = timed ? Clock::now() : Clock::time_point();
    response = fn_request_(block, length);  // the request block is the module's now
    if (timed) returned.took = Clock::now() - start;
  }
  returned.length_cell.reset(length);
  returned.block.reset(response);
  returned.size = *length;
  return true;
}

void CShiori::tell_observer(std::string_view request, Charset sent, const Returned& returned) {
  if (!observer_ && recorder_ == nullptr) return;
  const long size = returned.size;
  const std::string seen =
      returned.readable() && size > 0 ? copy_whole(returned.block.get(), size) : "";
  const ShioriExchange exchange{request, sent,     returned.block == nullptr,  size,
                                seen,    charset_, microseconds(returned.took)};
  if (observer_) observer_(exchange);
  if (recorder_ != nullptr) recorder_->answered(exchange);
}

void CShiori::set_observer(ShioriObserver observer) {
  Lock lock(mutex_);
  observer_ = std::move(observer);
}

void CShiori::set_call_watcher(ModuleCallWatcher watcher) {
  Lock lock(mutex_);
  call_watcher_ = std::move(watcher);
}

void CShiori::set_recorder(CallRecorder* recorder) {
  Lock lock(mutex_);
  recorder_ = recorder;
}

void CShiori::set_module_stdout(ModuleStdout* out) {
  Lock lock(mutex_);
  module_stdout_ = out;
}

LoadReport CShiori::last_load() {
  Lock lock(mutex_);
  return load_report_;
}

bool CShiori::is_failed() {
  Lock lock(mutex_);
  return failed_;
}

void CShiori::set_start_charset(Charset charset) {
  Lock lock(mutex_);
  start_charset_ = charset;
  charset_ = charset;
}

Charset CShiori::start_charset() {
  Lock lock(mutex_);
  return start_charset_;
}

Charset CShiori::current_charset() {
  Lock lock(mutex_);
  return charset_;
}

std::string CShiori::module_path() {
  Lock lock(mutex_);
  return path_;
}

bool CShiori::RequestAnalyze(const std::string& strRequest,
                             std::map<std::string, std::string>& mapRequest) {
  return analyze_headers(strRequest, mapRequest);
}
