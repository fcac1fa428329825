// A typed line, raw controls and all, run as the prompt runs it: split,
// dispatched, and sent to fuzz_module through the real host. The input's
// bytes in pairs are the line's UTF-16 units; the first byte chooses the
// command it starts with (get, notify, or header then get), so that the
// requests are composed from what follows.
//
// Checked: every request handed to the module is whole SHIORI lines: each CR
// is followed by LF and each LF follows a CR, no zero byte, one empty line,
// at its end.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/commands.h"
#include "fuzz_module.h"

namespace {

FuzzModuleSetFn g_set = nullptr;
constexpr char kAnswer[] = "SHIORI/3.0 204 No Content\r\n\r\n";

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

void check_request(std::string_view request) {
  check(request.find('\0') == std::string_view::npos, "no zero byte in a request");
  for (std::size_t i = 0; i < request.size(); ++i) {
    if (request[i] == '\r') check(i + 1 < request.size() && request[i + 1] == '\n', "CR, LF");
    if (request[i] == '\n') check(i > 0 && request[i - 1] == '\r', "LF after CR");
  }
  const std::size_t empty = request.find("\r\n\r\n");
  check(empty != std::string_view::npos && empty + 4 == request.size(),
        "one empty line, at the end");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The answers printed are not looked at.
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  close(null);
  void* module = dlopen(FUZZ_MODULE, RTLD_NOW | RTLD_LOCAL);
  check(module != nullptr, "fuzz_module opens");
  void* set = dlsym(module, "fuzz_module_set");
  std::memcpy(&g_set, &set, sizeof g_set);
  check(g_set != nullptr, "fuzz_module exports fuzz_module_set");
  g_set(reinterpret_cast<const unsigned char*>(kAnswer), sizeof kAnswer - 1, FuzzForm::Sound);
  shiori.set_observer([](const ShioriExchange& exchange) { check_request(exchange.request); });
  check(shiori.load(FUZZ_MODULE, ""), "fuzz_module loads");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char16_t* const kStarts[] = {u"get ", u"notify ", u"header "};
  const std::size_t start = data[0] % 3;
  std::u16string line = kStarts[start];
  for (std::size_t i = 1; i + 1 < size; i += 2)
    line += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  Prompt prompt{shiori, "", "", "", 0, nullptr, TalkState{}};
  Tokens tokens;
  run_line(prompt, line, tokens);
  if (start == 2) {
    std::u16string get = u"get OnFuzz a";
    run_line(prompt, get, tokens);
    for (const RequestHeader& header : shiori.headers()) shiori.remove_header(header.name);
  }
  return 0;
}
