// Why a load failed, as the host keeps it: each cause told apart, from the
// file's header and the loader's own answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "host/load_diagnosis.h"
#include "host_fixture.h"
#include "text/text.h"

namespace {

using namespace std::string_literals;

// A header of `size` bytes with `bytes` written at `at`.
std::string header(std::initializer_list<std::pair<std::size_t, std::string>> parts,
                   std::size_t size = 256) {
  std::string head(size, '\0');
  for (const auto& [at, bytes] : parts) head.replace(at, bytes.size(), bytes);
  return head;
}

std::string pe(const std::string& machine) {
  return header({{0, "MZ"}, {0x3C, "\x80\0\0\0"s}, {0x80, "PE\0\0"s + machine}});
}

std::string elf(char width, char order, const std::string& machine) {
  return header({{0,
                  "\x7F"
                  "ELF"s +
                      width + order},
                 {18, machine}});
}

TEST(BuiltAs, NamesMachineAndFormat) {
  const struct {
    std::string head;
    std::string built;
  } cases[] = {
      {pe("\x4C\x01"), "x86 (32-bit) Windows DLL"},
      {pe("\x64\x86"), "x86-64 Windows DLL"},
      {pe("\x64\xAA"), "ARM64 Windows DLL"},
      {pe("\x34\x12"), "machine 0x1234 Windows DLL"},
      {elf(1, 1, "\x03\0"s), "x86 (32-bit) ELF library"},
      {elf(2, 1, "\x3E\0"s), "x86-64 ELF library"},
      {elf(1, 1, "\x3E\0"s), "x32 ELF library"},
      {elf(2, 2, "\0\xB7"s), "ARM64 ELF library"},  // big-endian numbers
      {"SHIORI/3.0 200 OK\r\n", ""},
      {header({{0, "MZ"}, {0x3C, "\x80\0\0\0"s}}), ""},    // a DOS program: no PE header
      {header({{0, "MZ"}, {0x3C, "\xFF\xFF\0\0"s}}), ""},  // its offset past the end
      {"MZ", ""},
      {"\x7F"
       "ELF",
       ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.built);
    EXPECT_EQ(built_as(c.head), c.built);
  }
  EXPECT_NE(module_build(), "");
}

bool has_import(const std::vector<std::string>& names, std::string_view wanted) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return equals_ignoring_case(name, wanted); });
}

// Real images, in both optional-header forms: the Windows builds' fixtures
// are of one width and other_machine of the other; the native build has a
// Windows DLL built for the purpose.
TEST(PeImports, NamesTheDllsAnImageNeeds) {
  TempDir temp;
#ifdef _WIN32
  EXPECT_TRUE(has_import(pe_imports(read_file(copy_fixture("needs_missing", temp.path()))),
                         "needed_helper.dll"));
  EXPECT_TRUE(has_import(pe_imports(read_file(copy_fixture("other_machine", temp.path()))),
                         "kernel32.dll"));
#else
  EXPECT_TRUE(has_import(pe_imports(read_file(copy_fixture("windows_module.dll", temp.path()))),
                         "kernel32.dll"));
  EXPECT_TRUE(pe_imports(read_file(copy_fixture("table", temp.path()))).empty());
#endif
  const std::string image = pe("\x4C\x01");
  EXPECT_TRUE(pe_imports(image).empty());
  EXPECT_TRUE(pe_imports(image.substr(0, 0x90)).empty());
}

using HostLoadFailure = HostFixture;

TEST_F(HostLoadFailure, EachCauseIsKept) {
  const struct {
    const char* what;
    const char* fixture;  // copied as "<what>.lib"; none: nothing is there
    LoadProblem problem;
    const char* detail;  // what the detail holds; "" checks nothing there
  } cases[] = {
      {"no file", nullptr, LoadProblem::not_found, ""},
      {"text", "text", LoadProblem::not_a_library, ""},
      {"another machine", "other_machine", LoadProblem::wrong_machine, "x86"},
      {"a library it needs", "needs_missing", LoadProblem::missing_library, "needed_helper"},
      {"no load", "no_load", LoadProblem::missing_export, "load"},
      {"no request", "no_request", LoadProblem::missing_export, "request"},
      {"no unload", "no_unload", LoadProblem::missing_export, "unload"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A name of its own: a library just released may still be held by the system.
    const std::string name = std::string(c.what) + ".lib";
    const fs::path file = temp.path() / name;
    if (c.fixture == nullptr) {
      // nothing there
    } else if (c.fixture == std::string("text")) {
      std::ofstream(file) << "SHIORI/3.0 200 OK\r\n";
    } else {
      fs::copy_file(copy_fixture(c.fixture, temp.path()), file);
    }
    EXPECT_FALSE(host.load(name.c_str(), ""));
    const LoadReport report = host.last_load();
    EXPECT_EQ(report.failure.problem, c.problem);
    EXPECT_NE(report.failure.detail.find(c.detail), std::string::npos) << report.failure.detail;
    host.unload();
  }
}

// The module is kept all the same, as a module whose load failed in part may
// still answer; the host only remembers what load said.
TEST_F(HostLoadFailure, LoadReturningFalseIsKept) {
  load("load_false");
  const LoadReport report = host.last_load();
  EXPECT_EQ(report.failure.problem, LoadProblem::none);
  EXPECT_FALSE(report.load_result);
  EXPECT_EQ(report.directory, current_dir_with_separator());
  EXPECT_TRUE(host.isexist());
  EXPECT_EQ(host.request(true, "version", 0), u"1.0.0");
  host.unload();

  load("table");
  EXPECT_TRUE(host.last_load().load_result);
}

}  // namespace
