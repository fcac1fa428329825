// The command line: options before the module name, the name as before.
#include "console/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs argument lists through parse_options and compares the fields of the Options that come back;
// the second table also asks usage_problem whether the combination is allowed. parse builds what
// main would receive: a program name in front, then a null pointer that the count leaves out. The
// name is inserted before any pointer is taken, since inserting can move the strings, and args is
// a copy of its own because argv needs writable characters.
Options parse(std::vector<std::string> args) {
  args.insert(args.begin(), "palvane");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return parse_options(static_cast<int>(args.size()), argv.data());
}

// Brackets keep an empty argument visible in a failure: {""} prints as [] while an empty list
// prints nothing.
std::string shown(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& arg : args) line += "[" + arg + "]";
  return line;
}

TEST(Options, ModuleNameAndFlags) {
  const struct {
    std::vector<std::string> args;
    // has_module tells a missing name from an empty one: {} and {""} both leave module empty, but
    // only the second sets the flag.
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
    SCOPED_TRACE(shown(c.args));
    const Options options = parse(c.args);
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
    EXPECT_EQ(options.trace, c.trace);
    EXPECT_EQ(options.has_module, c.has_module);
    EXPECT_EQ(options.module, c.module);
    // An unknown option does not stop the parsing: "-x", "--bogus", "a.dll" still yields the
    // module, and "--help=x", "-h" still sets help, so the caller can see both.
    EXPECT_EQ(options.unknown, c.unknown);
  }
}

TEST(Options, Sessions) {
  using Files = std::vector<std::filesystem::path>;
  const struct {
    std::vector<std::string> args;
    bool check;
    Files files;
    std::string module, record, replay, junit, needs_file;
    bool update, in_place, problem;
  } cases[] = {
      {{"--record", "s.txt", "a.dll"}, false, {}, "a.dll", "s.txt", "", "", "", false, false, false},
      {{"--replay", "s.txt", "-t"}, false, {}, "", "", "s.txt", "", "", false, false, false},
      {{"--record", "--replay", "x"}, false, {}, "x", "--replay", "", "", "", false, false, false},
      {{"--record"}, false, {}, "", "", "", "", "--record", false, false, true},
      // After --check, the arguments are files, options may follow them,
      // and after "--" everything is a file.
      {{"--check", "a.txt", "b.txt"}, true, {"a.txt", "b.txt"}, "", "", "", "", "", false, false, false},
      {{"--check", "a.txt", "--update", "--junit", "r.xml", "b.txt"}, true, {"a.txt", "b.txt"}, "", "", "", "r.xml", "", true, false, false},
      {{"--in-place", "--check", "--", "-a.txt", "--update"}, true, {"-a.txt", "--update"}, "", "", "", "", "", false, true, false},
      {{"a.txt", "--check", "b.txt"}, false, {}, "a.txt", "", "", "", "", false, false, false},
      // What does not go together.
      {{"--check"}, true, {}, "", "", "", "", "", false, false, true},
      {{"--check", "--junit"}, true, {}, "", "", "", "", "--junit", false, false, true},
      {{"--update", "a.dll"}, false, {}, "a.dll", "", "", "", "", true, false, true},
      {{"--in-place"}, false, {}, "", "", "", "", "", false, true, true},
      {{"--junit", "r.xml"}, false, {}, "", "", "", "r.xml", "", false, false, true},
      {{"--check", "a.txt", "--record", "s.txt"}, true, {"a.txt"}, "", "s.txt", "", "", "", false, false, true},
      {{"--replay", "s.txt", "--check", "a.txt"}, true, {"a.txt"}, "", "", "s.txt", "", "", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Options options = parse(c.args);
    EXPECT_EQ(options.check, c.check);
    // Bare arguments become files only once --check has been read. In "a.txt", "--check", "b.txt"
    // the first is already the module name, so the rest is ignored and check stays false.
    EXPECT_EQ(options.files, c.files);
    EXPECT_EQ(options.module, c.module);
    // An option that needs a file takes the next argument whatever it looks like: "--record",
    // "--replay", "x" records to a file called --replay and leaves x as the module. An unset path
    // compares as an empty one here.
    EXPECT_EQ(options.record.value_or("").string(), c.record);
    EXPECT_EQ(options.replay.value_or("").string(), c.replay);
    EXPECT_EQ(options.junit.value_or("").string(), c.junit);
    // Names the option that came last with no argument left to take.
    EXPECT_EQ(options.needs_file, c.needs_file);
    EXPECT_EQ(options.update, c.update);
    EXPECT_EQ(options.in_place, c.in_place);
    // Only the presence of a message is compared, so its wording can change freely. Parsing still
    // fills the fields of a refused combination: "--update", "a.dll" keeps both the flag and the
    // module.
    EXPECT_EQ(!usage_problem(options).empty(), c.problem);
  }
}

}  // namespace
