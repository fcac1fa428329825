// CShiori: loading and releasing the module, composing requests, handing them
// over in global memory and reading the answers.
#include "host/shiori.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "encoding/encoding.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;
// The exchange's header map: views into the response block, which stays
// until the answer is made, so no header is copied.
using HeaderViews = std::map<std::string_view, std::string_view>;

// Frees a block of global memory that the host owns.
struct GlobalFreer {
  void operator()(void* block) const { GlobalFree(block); }
};
using GlobalBlock = std::unique_ptr<void, GlobalFreer>;

constexpr char16_t kShiftJis[] = u"Shift_JIS";
constexpr char16_t kUtf8[] = u"UTF-8";
constexpr char16_t kErr[] = u"err";

// The current directory at whatever length the system reports; false when it
// cannot be had at all (then there is no directory to load from).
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
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return contains(lower, "utf-8");
}

const std::string_view* find_header(const HeaderViews& map, const char* name) {
  const auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

std::u16string decimal(std::size_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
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

// `response` is the block the views point into. It is ours until freed, so
// the Value is ended in place with a zero byte and decoded without a copy;
// that byte is the CR after the Value, which no entry holds.
std::u16string classify(const HeaderViews& map, char* response) {
  const std::string_view* head = find_header(map, "head");
  if (head != nullptr && contains(*head, "204 No Content")) return u"204 No Content";
  if (head != nullptr && contains(*head, "400 Bad Request")) return u"400 Bad Request";
  const std::string_view* value = find_header(map, "Value");
  if (value == nullptr) return u"No Content";
  const std::string_view* charset = find_header(map, "Charset");
  if (charset == nullptr) return kErr;
  char* text = response + (value->data() - response);
  text[value->size()] = '\0';
  if (names_utf8(*charset)) return utf8_to_utf16(text);
  return sjis_to_utf16(text);
}

}  // namespace

CShiori::CShiori(std::string strSenderName)
    : failed(false),
      loaded(false),
      sender(sjis_to_utf16(strSenderName.c_str())),
      charset(kShiftJis),
      module(nullptr),
      fn_request(nullptr),
      fn_load(nullptr),
      fn_unload(nullptr) {}

CShiori::~CShiori() {
  Lock lock(mutex_);
  if (module != nullptr) FreeLibrary(module);
}

bool CShiori::load(const char* filename, std::string strDirPath) {
  Lock lock(mutex_);
  if (failed) return false;
  if (filename == nullptr) filename = "";
  if (strDirPath.empty()) {
    if (!current_directory(strDirPath)) {
      failed = true;
      return false;
    }
    strDirPath += kPathSeparator;
  }
  path = is_absolute_path(filename) ? std::string(filename) : strDirPath + filename;

  module = LoadLibraryA(path.c_str());
  if (module == nullptr) {
    failed = true;
    return false;
  }
  fn_load = find_export<ShioriLoadFn>(module, "load");
  fn_request = find_export<ShioriRequestFn>(module, "request");
  fn_unload = find_export<ShioriUnloadFn>(module, "unload");
  if (fn_load == nullptr || fn_request == nullptr || fn_unload == nullptr) {
    failed = true;
    return false;
  }

  HGLOBAL block = GlobalAlloc(GMEM_FIXED, strDirPath.size() + 1);
  if (block == nullptr) {
    failed = true;
    return false;
  }
  std::memcpy(block, strDirPath.c_str(), strDirPath.size() + 1);
  fn_load(block, static_cast<long>(strDirPath.size()));  // the block is the module's now
  loaded = true;
  return true;
}

bool CShiori::unload() {
  Lock lock(mutex_);
  if (module != nullptr && fn_unload != nullptr) fn_unload();
  if (module != nullptr) FreeLibrary(module);
  failed = false;
  loaded = false;
  module = nullptr;
  charset = kShiftJis;
  fn_request = nullptr;
  fn_load = nullptr;
  fn_unload = nullptr;
  return true;
}

bool CShiori::isexist() {
  Lock lock(mutex_);
  return loaded;
}

std::u16string CShiori::request(bool getflg, const char* strID,
                                const std::vector<std::u16string>& vecRef) {
  Lock lock(mutex_);
  return request(compose(getflg, strID, vecRef).c_str());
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

std::u16string CShiori::compose(bool getflg, const char* strID,
                                const std::vector<std::u16string>& vecRef) {
  std::u16string text = getflg ? u"GET" : u"NOTIFY";
  text += u" SHIORI/3.0\r\nCharset: ";
  text += charset;
  text += u"\r\nSecurityLevel: local\r\n";
  text += u"ID: ";
  text += sjis_to_utf16(strID);
  for (std::size_t n = 0; n < vecRef.size(); ++n) {
    text += u"\r\nReference";
    text += decimal(n);
    text += u": ";
    text += vecRef[n];
  }
  text += u"\r\nSender: ";
  text += sender;
  text += u"\r\n\r\n";
  return text;
}

std::u16string CShiori::request(const char16_t* ps) {
  Lock lock(mutex_);
  // Nothing to call: a failed load, or no module at all.
  if (failed || !loaded) return kErr;
  try {
    return exchange(ps);
  } catch (const std::bad_alloc&) {
    return kErr;
  }
}

std::u16string CShiori::exchange(const char16_t* ps) {
  const std::u16string_view sent_charset = charset == kUtf8 ? kUtf8 : kShiftJis;
  const std::string bytes = sent_charset == kUtf8 ? utf16_to_utf8(ps) : utf16_to_sjis(ps);

  HGLOBAL block = GlobalAlloc(GMEM_FIXED, bytes.size());
  if (block == nullptr) return kErr;
  std::memcpy(block, bytes.data(), bytes.size());
  auto* length = static_cast<long*>(GlobalAlloc(GMEM_FIXED, sizeof(long)));
  if (length == nullptr) {
    GlobalFree(block);  // never handed over, so still ours
    return kErr;
  }
  *length = static_cast<long>(bytes.size());

  // The clock is read only when someone watches.
  using Clock = std::chrono::steady_clock;
  const bool watched = static_cast<bool>(observer_);
  const Clock::time_point start = watched ? Clock::now() : Clock::time_point();
  HGLOBAL response = fn_request(block, length);  // the request block is the module's now
  const Clock::duration took = watched ? Clock::now() - start : Clock::duration();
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
  if (readable) {
    analyze(response_text(response, size), map);
    const std::string_view* value = find_header(map, "Charset");
    charset = value != nullptr && names_utf8(*value) ? kUtf8 : kShiftJis;
  }
  if (watched) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(took).count();
    observer_({bytes, sent_charset, null_block, size, seen, charset, us});
  }
  if (!readable) return kErr;
  return classify(map, static_cast<char*>(response));
}

bool CShiori::RequestAnalyze(const std::string& strRequest,
                             std::map<std::string, std::string>& mapRequest) {
  return analyze(strRequest, mapRequest);
}

void CShiori::set_observer(ShioriObserver observer) {
  Lock lock(mutex_);
  observer_ = std::move(observer);
}

bool CShiori::is_failed() {
  Lock lock(mutex_);
  return failed;
}

std::u16string CShiori::current_charset() {
  Lock lock(mutex_);
  return charset;
}

std::string CShiori::module_path() {
  Lock lock(mutex_);
  return path;
}
