// CShiori: loading and releasing the module, composing requests, handing them
// over in global memory and reading the answers.
#include "host/shiori.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "encoding/encoding.h"
#include "text/text.h"

namespace {

using Lock = std::lock_guard<std::recursive_timed_mutex>;

// A Reference this long is freed once composed, when the caller lets it go.
constexpr std::size_t kLargeText = 65536;

// The exchange's headers: views into the response block, which stays until
// the answer is made, so no header is copied. A handful of entries, searched
// in order; the first of a name counts, as in RequestAnalyze's map.
struct HeaderViews {
  std::vector<std::pair<std::string_view, std::string_view>> entries;
  void emplace(std::string_view name, std::string_view value) { entries.emplace_back(name, value); }
};

// Frees a block of global memory that the host owns.
struct GlobalFreer {
  void operator()(void* block) const { GlobalFree(block); }
};
using GlobalBlock = std::unique_ptr<void, GlobalFreer>;

template <typename Fn>
Fn find_export(HMODULE module, const char* name) {
  // Through the generic function type, which every function pointer casts to
  // without a warning.
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

bool contains(std::string_view text, const char* what) {
  return text.find(what) != std::string_view::npos;
}

// "UTF-8" in any letter case: modules write "utf-8" as often as "UTF-8".
bool names_utf8(std::string_view value) {
  constexpr std::string_view kName = "utf-8";
  const auto same = [](char a, char b) { return ascii_lower(a) == b; };
  return std::search(value.begin(), value.end(), kName.begin(), kName.end(), same) != value.end();
}

Charset charset_of(const std::string_view* value) {
  return value != nullptr && names_utf8(*value) ? Charset::utf8 : Charset::shift_jis;
}

const std::string_view* find_header(const HeaderViews& map, std::string_view name) {
  for (const auto& entry : map.entries) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

bool is_ascii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

// Appends `text` in `charset` as converting the whole request would: up to
// its first NUL, where the request then ends (false). ASCII is itself in both
// charsets.
bool append_in(Charset charset, std::u16string_view text, std::string& out) {
  const std::size_t nul = text.find(u'\0');
  text = text.substr(0, nul);
  if (is_ascii(text)) {
    const std::size_t at = out.size();
    out.resize(at + text.size());
    std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    const std::u16string piece(text);
    out += charset == Charset::utf8 ? utf16_to_utf8(piece.c_str()) : utf16_to_sjis(piece.c_str());
  }
  return nul == std::u16string_view::npos;
}

// The ID is in the ANSI code page; ASCII needs no round trip through UTF-16.
bool append_id(Charset charset, const char* id, std::string& out) {
  const std::string_view bytes(id);
  if (std::all_of(bytes.begin(), bytes.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    out += bytes;
    return true;
  }
  return append_in(charset, sjis_to_utf16(id), out);
}

// The response up to its first zero byte, read where the module left it.
std::string_view response_text(HGLOBAL block, long length) {
  if (length == 0) return {};
  const char* bytes = static_cast<const char*>(block);
  const auto size = static_cast<std::size_t>(length);
  const void* nul = std::memchr(bytes, '\0', size);
  return {bytes, nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : size};
}

// RequestAnalyze's parse, into any map that takes two views: RequestAnalyze
// fills a map of strings, the exchange a map of views.
template <typename Map>
bool analyze(std::string_view text, Map& map) {
  const std::size_t first = text.find("\r\n");
  map.emplace("head", text.substr(0, first));
  if (first == std::string_view::npos) return false;

  std::size_t start = first + 2;
  for (;;) {
    const std::size_t colon = text.find(": ", start);
    if (colon == std::string_view::npos) return false;
    const std::size_t end = text.find("\r\n", colon + 2);
    if (end == std::string_view::npos) return false;
    map.emplace(text.substr(start, colon - start), text.substr(colon + 2, end - colon - 2));
    start = end + 2;
    // The closing empty line leaves two bytes; one or two stray bytes are ignored too.
    if (text.size() - start <= 2) return true;
  }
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

// The rows that classify an answer, in the order they are tried.
enum class Row { no_content_204, bad_request_400, no_value, no_charset, value };

Row classify(const HeaderViews& map) {
  const std::string_view* head = find_header(map, "head");
  if (head != nullptr && contains(*head, "204 No Content")) return Row::no_content_204;
  if (head != nullptr && contains(*head, "400 Bad Request")) return Row::bad_request_400;
  if (find_header(map, "Value") == nullptr) return Row::no_value;
  const std::string_view* charset = find_header(map, "Charset");
  return charset == nullptr ? Row::no_charset : Row::value;
}

// `response` is the block the views point into. It is ours until freed, so
// the Value is ended in place with a zero byte and decoded without a copy;
// that byte is the CR after the Value, which no entry holds.
// A Value that memory runs out for throws std::bad_alloc.
std::u16string answer_of(Row row, const HeaderViews& map, char* response, Charset charset) {
  switch (row) {
    case Row::no_content_204:
      return std::u16string(kAnswer204);
    case Row::bad_request_400:
      return std::u16string(kAnswer400);
    case Row::no_value:
      return std::u16string(kAnswerNoContent);
    case Row::no_charset:
      return std::u16string(kAnswerErr);
    default:
      break;
  }
  const std::string_view* value = find_header(map, "Value");
  char* text = response + (value->data() - response);
  text[value->size()] = '\0';
  return to_utf16_or_throw(text, charset == Charset::utf8);
}

// The first fault in the answer's lines, and the line it is in.
AnswerProblem line_fault(std::string_view text, std::string_view& line) {
  const auto line_at = [text](std::size_t from) {
    return text.substr(from, text.find("\r\n", from) - from);
  };
  line = line_at(0);
  if (text.empty()) return AnswerProblem::empty;
  if (text.substr(0, 7) != "SHIORI/") return AnswerProblem::no_status_line;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (end == std::string_view::npos) return AnswerProblem::no_crlf;
    if (start > 0 && line.find(": ") == std::string_view::npos) {
      if (!line.empty()) return AnswerProblem::header_without_colon;
      if (end + 2 == text.size()) return AnswerProblem::none;
      line = line_at(end + 2);
      return AnswerProblem::after_end;
    }
    start = end + 2;
    if (start == text.size()) return AnswerProblem::no_empty_line;
  }
}

// The status code of a "SHIORI/3.0 200 OK" line; 0 when there is none.
int status_code(std::string_view head) {
  const std::size_t space = head.find(' ');
  if (space == std::string_view::npos || head.size() - space < 4) return 0;
  int code = 0;
  for (std::size_t i = space + 1; i < space + 4; ++i) {
    if (head[i] < '0' || head[i] > '9') return 0;
    code = code * 10 + (head[i] - '0');
  }
  return code;
}

std::string copy_of(const std::string_view* header) {
  return header != nullptr ? std::string(*header) : std::string();
}

// What, if anything, was not a plain success in a readable answer. `whole`
// is every byte reported, `text` the answer up to its first zero byte.
AnswerNote note_on(std::string_view whole, std::string_view text, const HeaderViews& map, Row row,
                   Charset charset) {
  AnswerNote note;
  note.charset = charset;
  std::string_view line;
  if (text.size() < whole.size()) {
    note.problem = AnswerProblem::zero_byte;
    note.length = static_cast<long>(text.size());
  } else if ((note.problem = line_fault(text, line)) != AnswerProblem::none) {
    note.text = line;
  } else if (row == Row::no_charset) {
    note.problem = AnswerProblem::value_without_charset;
    for (const auto& [name, value] : map.entries) {
      if (equals_ignoring_case(name, "Charset")) note.text = name;
    }
  } else {
    const std::string_view* level = find_header(map, "ErrorLevel");
    const std::string_view* description = find_header(map, "ErrorDescription");
    const int code = status_code(*find_header(map, "head"));
    const std::string_view* label = find_header(map, "Charset");
    if ((code != 200 && code != 204 && code != 400) || level != nullptr || description != nullptr) {
      note.problem = AnswerProblem::status;
      note.text = *find_header(map, "head");
      note.error_level = copy_of(level);
      note.error_description = copy_of(description);
    } else if (label != nullptr && !equals_ignoring_case(*label, "Shift_JIS") &&
               !equals_ignoring_case(*label, "UTF-8")) {
      note.problem = AnswerProblem::unknown_charset;
      note.text = *label;
    }
  }
  return note;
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

// Tells a watcher of a call into the module, and again once it returned.
class CallNotice {
 public:
  CallNotice(const ModuleCallWatcher& watcher, const ModuleCall& call) : watcher_(watcher) {
    if (watcher_) watcher_(&call);
  }
  ~CallNotice() {
    if (watcher_) watcher_(nullptr);
  }
  CallNotice(const CallNotice&) = delete;
  CallNotice& operator=(const CallNotice&) = delete;

 private:
  const ModuleCallWatcher& watcher_;
};

}  // namespace

std::u16string_view charset_name(Charset charset) {
  return charset == Charset::utf8 ? u"UTF-8" : u"Shift_JIS";
}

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
  if (absolute) {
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
  const CallNotice notice(call_watcher_, {"load", {}});
  // The block is the module's now.
  load_report_.load_result = fn_load_(block, static_cast<long>(directory.size()));
  return true;
}

bool CShiori::unload() {
  Lock lock(mutex_);
  const RaisedFlag running(unload_running_);
  if (module_ != nullptr && fn_unload_ != nullptr) {
    const CallNotice notice(call_watcher_, {"unload", {}});
    fn_unload_();
  }
  if (module_ != nullptr) {
    const CallNotice notice(call_watcher_, {kReleaseCall, {}});
    FreeLibrary(module_);
    stayed_ = GetModuleHandleA(path_.c_str()) != nullptr;
  }
  failed_ = false;
  loaded_ = false;
  module_ = nullptr;
  charset_ = Charset::shift_jis;
  fn_request_ = nullptr;
  fn_load_ = nullptr;
  fn_unload_ = nullptr;
  return true;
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

std::u16string CShiori::request(bool getflg, const char* strID,
                                const std::vector<std::u16string>& vecRef) {
  Lock lock(mutex_);
  try {
    return guarded_exchange(compose(getflg, strID, vecRef));
  } catch (const std::bad_alloc&) {
    return out_of_memory();
  }
}

std::u16string CShiori::request(bool getflg, const char* strID,
                                std::vector<std::u16string>&& vecRef) {
  Lock lock(mutex_);
  try {
    std::string bytes = compose(getflg, strID, vecRef);
    // Short ones keep their storage for the caller's next use.
    for (std::u16string& ref : vecRef) {
      if (ref.size() > kLargeText) std::u16string().swap(ref);
    }
    return guarded_exchange(std::move(bytes));
  } catch (const std::bad_alloc&) {
    return out_of_memory();
  }
}

std::u16string CShiori::request(bool getflg, const char* strID, int count, ...) {
  std::vector<std::u16string> vecRef;
  va_list values;
  va_start(values, count);
  for (int n = 0; n < count; ++n) {
    const char16_t* value = va_arg(values, const char16_t*);
    vecRef.emplace_back(value != nullptr ? value : u"");
  }
  va_end(values);
  return request(getflg, strID, vecRef);
}

std::string CShiori::compose(bool getflg, const char* strID,
                             const std::vector<std::u16string>& vecRef) {
  const Charset charset = charset_;
  std::size_t size = 128 + 24 * vecRef.size();  // the fixed lines and each Reference's name
  for (const std::u16string& ref : vecRef) size += ref.size();
  std::string text;
  text.reserve(size);  // enough for ASCII, which most requests are
  text += getflg ? "GET" : "NOTIFY";
  text += " SHIORI/3.0\r\nCharset: ";
  append_in(charset, charset_name(charset), text);
  text += "\r\nSecurityLevel: local\r\nID: ";
  // A NUL ends the request text, and so what is sent, where it stands.
  if (!append_id(charset, strID, text)) return text;
  for (std::size_t n = 0; n < vecRef.size(); ++n) {
    text += "\r\nReference";
    text += std::to_string(n);
    text += ": ";
    if (!append_in(charset, vecRef[n], text)) return text;
  }
  text += "\r\nSender: ";
  if (!append_in(charset, sender_, text)) return text;
  text += "\r\n\r\n";
  return text;
}

std::u16string CShiori::request(const char16_t* ps) {
  Lock lock(mutex_);
  try {
    return guarded_exchange(charset_ == Charset::utf8 ? utf16_to_utf8(ps) : utf16_to_sjis(ps));
  } catch (const std::bad_alloc&) {
    return out_of_memory();
  }
}

std::u16string CShiori::out_of_memory() {
  answer_note_ = AnswerNote();
  answer_note_.problem = AnswerProblem::out_of_memory;
  return std::u16string(kAnswerErr);
}

std::u16string CShiori::guarded_exchange(std::string bytes) {
  answer_note_ = AnswerNote();
  // Nothing to call: a failed load, no module at all, or the way out begun.
  if (failed_ || !loaded_ || gate_closed_) return std::u16string(kAnswerErr);
  return exchange(std::move(bytes));
}

std::u16string CShiori::exchange(std::string bytes) {
  const Charset sent_charset = charset_;

  HGLOBAL block = GlobalAlloc(GMEM_FIXED, bytes.size());
  if (block == nullptr) return out_of_memory();
  std::memcpy(block, bytes.data(), bytes.size());
  auto* length = static_cast<long*>(GlobalAlloc(GMEM_FIXED, sizeof(long)));
  if (length == nullptr) {
    GlobalFree(block);  // never handed over, so still ours
    return out_of_memory();
  }
  *length = static_cast<long>(bytes.size());
  const std::string id = call_watcher_ ? request_id(bytes) : std::string();
  const bool watched = static_cast<bool>(observer_);
  if (!watched) std::string().swap(bytes);  // only a watcher needs them now

  // The clock is read only when someone watches.
  using Clock = std::chrono::steady_clock;
  HGLOBAL response = nullptr;
  Clock::duration took{};
  {
    const CallNotice notice(call_watcher_, {"request", id, sent_charset});
    const Clock::time_point start = watched ? Clock::now() : Clock::time_point();
    response = fn_request_(block, length);  // the request block is the module's now
    if (watched) took = Clock::now() - start;
  }
  // Ours from here; freed on the way out, the response block first.
  const GlobalBlock length_cell(length);
  const GlobalBlock response_block(response);
  const long size = *length;
  const bool null_block = response == nullptr;
  // A module that breaks the contract: nothing readable came back.
  const bool readable = size >= 0 && (!null_block || size == 0);
  const std::string seen = watched && readable && size > 0 ? copy_whole(response, size) : "";

  // Parsed where it lies: a large answer is not copied before it is decoded.
  HeaderViews map;
  map.entries.reserve(8);
  std::string_view text;
  if (readable) {
    text = response_text(response, size);
    analyze(text, map);
    charset_ = charset_of(find_header(map, "Charset"));
  }
  if (watched) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(took).count();
    observer_({bytes, sent_charset, null_block, size, seen, charset_, us});
  }
  if (!readable) {
    answer_note_.problem = null_block ? AnswerProblem::no_block : AnswerProblem::negative_length;
    answer_note_.length = size;
    return std::u16string(kAnswerErr);
  }
  const Row row = classify(map);
  const std::string_view whole(static_cast<const char*>(response), size);
  answer_note_ = note_on(whole, text, map, row, charset_);
  return answer_of(row, map, static_cast<char*>(response), charset_);
}

bool CShiori::RequestAnalyze(const std::string& strRequest,
                             std::map<std::string, std::string>& mapRequest) {
  return analyze(strRequest, mapRequest);
}

void CShiori::set_observer(ShioriObserver observer) {
  Lock lock(mutex_);
  observer_ = std::move(observer);
}

void CShiori::set_call_watcher(ModuleCallWatcher watcher) {
  Lock lock(mutex_);
  call_watcher_ = std::move(watcher);
}

LoadReport CShiori::last_load() {
  Lock lock(mutex_);
  return load_report_;
}

AnswerNote CShiori::last_answer() {
  Lock lock(mutex_);
  return answer_note_;
}

bool CShiori::is_failed() {
  Lock lock(mutex_);
  return failed_;
}

Charset CShiori::current_charset() {
  Lock lock(mutex_);
  return charset_;
}

std::string CShiori::module_path() {
  Lock lock(mutex_);
  return path_;
}
