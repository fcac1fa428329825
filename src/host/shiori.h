// CShiori: the module host. It holds at most one SHIORI module, composes
// SHIORI/3.0 requests, hands them over in global memory and reads the answers.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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
  std::u16string_view request_charset;
  bool response_null;    // the module returned no block
  long response_length;  // as the module reported it, even when negative
  std::string_view response;
  std::u16string_view response_charset;  // derived from the response, as the host now speaks
  long long microseconds;                // the module's request call alone
};
using ShioriObserver = std::function<void(const ShioriExchange&)>;

class CShiori {
 public:
  explicit CShiori(std::string strSenderName);
  ~CShiori();
  CShiori(const CShiori&) = delete;
  CShiori& operator=(const CShiori&) = delete;

  // Loads `filename` from `strDirPath` (empty: the current directory).
  bool load(const char* filename, std::string strDirPath);
  bool unload();
  bool isexist();

  // Composing forms: GET when `getflg`, NOTIFY otherwise.
  std::u16string request(bool getflg, const char* strID, const std::vector<std::u16string>& vecRef);
  // The count is followed by that many `const char16_t*` values.
  std::u16string request(bool getflg, const char* strID, int count, ...);
  // Exchange form: `ps` is the whole request text.
  std::u16string request(const char16_t* ps);

  static bool RequestAnalyze(const std::string& strRequest,
                             std::map<std::string, std::string>& mapRequest);

  // Called after every exchange with the module; empty for none.
  void set_observer(ShioriObserver observer);

  // Read-only views for tests and tools.
  bool is_failed();
  std::u16string current_charset();
  std::string module_path();

 private:
  std::u16string compose(bool getflg, const char* strID, const std::vector<std::u16string>& vecRef);
  std::u16string exchange(const char16_t* ps);

  // Every operation takes this, so the close handler's unload waits for an
  // exchange under way instead of freeing the library under it.
  std::recursive_mutex mutex_;

  bool failed;
  bool loaded;
  std::u16string sender;
  std::u16string charset;
  std::string path;
  HMODULE module;
  ShioriObserver observer_;
  ShioriRequestFn fn_request;
  ShioriLoadFn fn_load;
  ShioriUnloadFn fn_unload;
};
