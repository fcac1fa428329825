// CShiori: loading and releasing the module, composing requests, handing them
// over in global memory and reading the answers.
#include "host/shiori.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <new>

#include "encoding/encoding.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;
using HeaderMap = std::map<std::string, std::string>;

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

bool contains(const std::string& text, const char* what) {
  return text.find(what) != std::string::npos;
}

// "UTF-8" in any letter case: modules write "utf-8" as often as "UTF-8".
bool names_utf8(const std::string& value) {
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return contains(lower, "utf-8");
}

const std::string* find_header(const HeaderMap& map, const char* name) {
  const auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

std::u16string decimal(std::size_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// The response up to its first zero byte, or false when memory runs out.
bool copy_response(HGLOBAL block, long length, std::string& text) {
  if (length == 0) return true;
  const char* bytes = static_cast<const char*>(block);
  const char* end = std::find(bytes, bytes + length, '\0');
  try {
    text.assign(bytes, end);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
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

std::u16string classify(const HeaderMap& map) {
  const std::string* head = find_header(map, "head");
  if (head != nullptr && contains(*head, "204 No Content")) return u"204 No Content";
  if (head != nullptr && contains(*head, "400 Bad Request")) return u"400 Bad Request";
  const std::string* value = find_header(map, "Value");
  if (value == nullptr) return u"No Content";
  const std::string* charset = find_header(map, "Charset");
  if (charset == nullptr) return kErr;
  if (names_utf8(*charset)) return utf8_to_utf16(value->c_str());
  return sjis_to_utf16(value->c_str());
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
  const long size = *length;
  const bool null_block = response == nullptr;
  // A module that breaks the contract: nothing readable came back.
  const bool readable = size >= 0 && (!null_block || size == 0);
  std::string text;
  const bool copied = readable && copy_response(response, size, text);
  const std::string seen = watched && readable && size > 0 ? copy_whole(response, size) : "";
  if (!null_block) GlobalFree(response);
  GlobalFree(length);

  HeaderMap map;
  if (copied) {
    RequestAnalyze(text, map);
    const std::string* value = find_header(map, "Charset");
    charset = value != nullptr && names_utf8(*value) ? kUtf8 : kShiftJis;
  }
  if (watched) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(took).count();
    observer_({bytes, sent_charset, null_block, size, seen, charset, us});
  }
  if (!copied) return kErr;
  return classify(map);
}

bool CShiori::RequestAnalyze(const std::string& strRequest,
                             std::map<std::string, std::string>& mapRequest) {
  const std::string& text = strRequest;
  const std::size_t first = text.find("\r\n");
  mapRequest.emplace("head", text.substr(0, first));
  if (first == std::string::npos) return false;

  std::size_t start = first + 2;
  for (;;) {
    const std::size_t colon = text.find(": ", start);
    if (colon == std::string::npos) return false;
    const std::size_t end = text.find("\r\n", colon + 2);
    if (end == std::string::npos) return false;
    mapRequest.emplace(text.substr(start, colon - start), text.substr(colon + 2, end - colon - 2));
    start = end + 2;
    // The closing empty line leaves two bytes; one or two stray bytes are ignored too.
    if (text.size() - start <= 2) return true;
  }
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
