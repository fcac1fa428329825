// The command line: options first, then the module name as before.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One command-line argument: its bytes in the file-name encoding (the module
// name, the options themselves), and the file name exactly as the system
// gave it, for the files palvane opens itself. On Windows the two differ: the
// ANSI code page lacks many characters a file name may hold, and its best-fit
// mapping would make café.txt an existing cafe.txt.
struct Argument {
  std::string bytes;
  std::filesystem::path path;
};

struct Options {
  bool help = false;
  bool version = false;
  bool trace = false;
  bool has_module = false;  // a module name was given (it may be empty)
  std::string module;       // as typed: bytes in the ANSI code page
  std::string unknown;      // the first option we do not know, if any
  std::string needs_file;   // an option that came last, without its file name

  // Sessions: file names as given.
  std::optional<std::filesystem::path> record;  // --record FILE
  std::optional<std::filesystem::path> replay;  // --replay FILE
  bool check = false;                           // --check: the arguments are session files
  std::vector<std::filesystem::path> files;
  bool update = false;    // --update
  bool in_place = false;  // --in-place
  std::optional<std::filesystem::path> junit;  // --junit FILE
};

// Reads options up to "--" or the first argument that is not one; that
// argument is the module name, and what follows it is ignored. After
// --check, every argument that is no option is a session file, and every
// argument after "--". `args` start with the program's own name.
Options parse_options(const std::vector<Argument>& args);
// Arguments given as bytes, as POSIX gives them: each is its own path.
std::vector<Argument> arguments_of(int argc, char** argv);
Options parse_options(int argc, char** argv);

// What is wrong with options that parsed (an option without its file, a
// combination that means nothing), in English and Japanese; empty when
// nothing is.
std::u16string usage_problem(const Options& options);

// The usage text, in English and Japanese.
std::u16string usage_text();
// "palvane" and the version.
std::u16string version_text();
// The complaint about an unknown option, before the usage.
std::u16string unknown_option_text(const std::string& option);
