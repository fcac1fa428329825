// The Windows entry takes the command line as the system holds it, in
// UTF-16, so that a file name keeps every character it has. Each argument's
// bytes, for the module name and the options, are its ANSI code page form
// without best fit: a character the code page lacks becomes "?", never a
// look-alike that names another file.
#include <windows.h>

#include "console/console_main.h"

namespace {

std::string ansi_bytes(const wchar_t* wide) {
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, nullptr, 0, "?", nullptr);
  if (n <= 1) return std::string();
  std::string bytes(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, bytes.data(), n, "?", nullptr);
  bytes.resize(static_cast<std::size_t>(n - 1));  // without the terminating zero
  return bytes;
}

}  // namespace

extern "C" int wmain(int argc, wchar_t** argv) {
  std::vector<Argument> args;
  for (int i = 0; i < argc; ++i) args.push_back({ansi_bytes(argv[i]), std::filesystem::path(argv[i])});
  return run_console(args);
}
