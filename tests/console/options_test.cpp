// The command line: options before the module name, the name as before.
#include "console/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Options parse(std::vector<std::string> args) {
  args.insert(args.begin(), "palvane");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return parse_options(static_cast<int>(args.size()), argv.data());
}

TEST(Options, ModuleNameAndFlags) {
  const struct {
    std::vector<std::string> args;
    bool help, version, trace, has_module;
    std::string module, unknown;
  } cases[] = {
      {{}, false, false, false, false, "", ""},
      {{"a.dll"}, false, false, false, true, "a.dll", ""},
      {{""}, false, false, false, true, "", ""},
      {{"-"}, false, false, false, true, "-", ""},
      // What follows the module name is ignored, options included.
      {{"a.dll", "--trace", "-x"}, false, false, false, true, "a.dll", ""},
      {{"-t", "a.dll"}, false, false, true, true, "a.dll", ""},
      {{"--trace", "--", "-a.dll"}, false, false, true, true, "-a.dll", ""},
      {{"--", "--"}, false, false, false, true, "--", ""},
      {{"--"}, false, false, false, false, "", ""},
      {{"-h"}, true, false, false, false, "", ""},
      {{"--help", "a.dll"}, true, false, false, true, "a.dll", ""},
      {{"-V"}, false, true, false, false, "", ""},
      {{"--version"}, false, true, false, false, "", ""},
      // The first unknown option is the one reported; letters do not combine.
      {{"-x", "--bogus", "a.dll"}, false, false, false, true, "a.dll", "-x"},
      {{"-tV"}, false, false, false, false, "", "-tV"},
      {{"--Trace"}, false, false, false, false, "", "--Trace"},
      {{"--help=x", "-h"}, true, false, false, false, "", "--help=x"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += "[" + arg + "]";
    SCOPED_TRACE(line);
    const Options options = parse(c.args);
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
    EXPECT_EQ(options.trace, c.trace);
    EXPECT_EQ(options.has_module, c.has_module);
    EXPECT_EQ(options.module, c.module);
    EXPECT_EQ(options.unknown, c.unknown);
  }
}

}  // namespace
