/*
 * Loads the bench module once, on the first call of bench_host, and shares that host for the rest
 * of the process; bench_module_request calls bench_host first, so the module is loaded before its
 * export is looked up.
 */
#include "bench_support.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr char16_t kKana[] = u"あいうえおかきくけこさしすせそたちつてと";

void die(const char* what) {
  std::fprintf(stderr, "bench: %s (%s)\n", what, BENCH_MODULE_PATH);
  std::exit(1);
}

}  // namespace

CShiori& bench_host() {
  static CShiori& host = [&]() -> CShiori& {
    static CShiori shiori("palvane");
    if (!shiori.load(BENCH_MODULE_PATH, "")) die("cannot load the bench module");
    shiori.request(true, "small", 0);  // the answer's Charset switches the host to UTF-8
    return shiori;
  }();
  return host;
}

ShioriRequestFn bench_module_request() {
  bench_host();
  // The same library again: the system hands back the module already loaded.
  HMODULE module = LoadLibraryA(BENCH_MODULE_PATH);
  if (module == nullptr) die("cannot load the bench module");
  // The step through void (*)() keeps compilers from warning about a cast between unlike function
  // types.
  auto fn = reinterpret_cast<ShioriRequestFn>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, "request")));
  if (fn == nullptr) die("the bench module has no request");
  return fn;
}

std::u16string kana(std::size_t count) {
  std::u16string text;
  text.reserve(count);
  // The - 1 leaves out the terminating zero: with 20 kana, n = 20 wraps to the first.
  for (std::size_t n = 0; n < count; ++n) text += kKana[n % (std::size(kKana) - 1)];
  return text;
}

const std::vector<std::u16string>& small_references() {
  static const std::vector<std::u16string> refs = {kana(20), kana(20)};
  return refs;
}
