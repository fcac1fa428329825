// The Windows entry takes the command line as the system holds it, in
// UTF-16, so that a file name keeps every character it has. Each argument's
// bytes, for the module name and the options, are its ANSI code page form
// without best fit: a character the code page lacks becomes "-", never a
// look-alike that names another file.
#include "app/run.h"
#include "encoding/encoding.h"

extern "C" int wmain(int argc, wchar_t** argv) {
  std::vector<Argument> args;
  for (int i = 0; i < argc; ++i) {
    const auto* wide = reinterpret_cast<const char16_t*>(argv[i]);  // both UTF-16 here
    args.push_back({utf16_to_file_name(wide), std::filesystem::path(argv[i])});
  }
  return run_palvane(args);
}
