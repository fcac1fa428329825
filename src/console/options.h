// The command line: options first, then the module name as before.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Options {
  bool help = false;
  bool version = false;
  bool trace = false;
  bool has_module = false;  // a module name was given (it may be empty)
  std::string module;       // as typed: bytes in the ANSI code page
  std::string unknown;      // the first option we do not know, if any
  std::string needs_file;   // an option that came last, without its file name

  // Sessions: file names as typed.
  std::optional<std::string> record;  // --record FILE
  std::optional<std::string> replay;  // --replay FILE
  bool check = false;                 // --check: the arguments are session files
  std::vector<std::string> files;
  bool update = false;    // --update
  bool in_place = false;  // --in-place
  std::optional<std::string> junit;  // --junit FILE
};

// Reads options up to "--" or the first argument that is not one; that
// argument is the module name, and what follows it is ignored. After
// --check, every argument that is no option is a session file, and every
// argument after "--".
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
