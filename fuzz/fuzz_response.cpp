// Response parsing and classification through a real exchange: CShiori loads
// fuzz_module, whose request answers with the input's bytes. The first byte
// chooses how the module hands them back (FuzzForm); the rest is the response.
//
// Checked: the answer never holds a NUL; the charset is always one of the two;
// a readable response gives what the SHIORI rules below make of its bytes up
// to the first NUL; an unreadable one gives "err"; RequestAnalyze's map always
// has "head", no key holds ": " and no value (nor the head) holds CR LF.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "encoding/encoding.h"
#include "fuzz_module.h"
#include "host/shiori.h"

namespace {

using HeaderMap = std::map<std::string, std::string>;

FuzzModuleSetFn g_set = nullptr;

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

bool has(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

const std::string* header(const HeaderMap& map, const char* name) {
  const auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

bool says_utf8(const std::string& s) {
  std::string lower;
  for (unsigned char c : s) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return has(lower, "utf-8");
}

// The charset the response leaves the host in.
Charset expected_charset(const HeaderMap& map) {
  const std::string* label = header(map, "Charset");
  return label != nullptr && says_utf8(*label) ? Charset::utf8 : Charset::shift_jis;
}

// The rules of the result table, as the README states them.
std::u16string expected_answer(const HeaderMap& map) {
  const std::string& head = *header(map, "head");
  if (has(head, "204 No Content")) return u"204 No Content";
  if (has(head, "400 Bad Request")) return u"400 Bad Request";
  const std::string* value = header(map, "Value");
  if (value == nullptr) return u"No Content";
  if (header(map, "Charset") == nullptr) return u"err";
  return decode(expected_charset(map), value->c_str());
}

void check_map(const HeaderMap& map) {
  check(header(map, "head") != nullptr, "the map has a head");
  for (const auto& [key, value] : map) {
    if (key != "head") check(!has(key, ": "), "no key holds \": \"");
    check(!has(value, "\r\n"), "no value holds CR LF");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The host's own load opens the same library again: one copy, one g_bytes.
  void* module = dlopen(FUZZ_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "cannot open %s: %s\n", FUZZ_MODULE, dlerror());
    std::abort();
  }
  void* set = dlsym(module, "fuzz_module_set");
  std::memcpy(&g_set, &set, sizeof g_set);
  check(g_set != nullptr, "fuzz_module exports fuzz_module_set");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto form = static_cast<FuzzForm>(data[0] % kFuzzForms);
  const std::uint8_t* bytes = data + 1;
  const std::size_t length = size - 1;
  g_set(bytes, length, form);

  CShiori shiori("palvane");
  check(shiori.load(FUZZ_MODULE, ""), "fuzz_module loads");
  const std::u16string answer = shiori.request(true, "fuzz", 0);
  const Charset charset = shiori.current_charset();
  shiori.unload();

  check(answer.find(u'\0') == std::u16string::npos, "the answer holds no NUL");

  // What the host may read: everything, half, nothing, or no block at all.
  std::size_t readable = length;
  bool broken = false;
  switch (form) {
    case FuzzForm::Sound:
      break;
    case FuzzForm::ZeroLength:
      readable = 0;
      break;
    case FuzzForm::ShortLength:
      readable = length / 2;
      break;
    case FuzzForm::NegativeLength:
      broken = true;
      break;
    case FuzzForm::NullBlock:
      broken = length > 0;
      readable = 0;
      break;
  }
  if (broken) {
    check(answer == u"err", "a broken response gives err");
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(bytes),
                         strnlen(reinterpret_cast<const char*>(bytes), readable));
  HeaderMap map;
  CShiori::RequestAnalyze(text, map);
  check_map(map);
  check(answer == expected_answer(map), "the answer follows the result table");
  check(charset == expected_charset(map), "the charset follows the response");
  return 0;
}
