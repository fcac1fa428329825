// The command line: options first, then the module name as before.
#pragma once

#include <string>

struct Options {
  bool help = false;
  bool version = false;
  bool trace = false;
  bool has_module = false;  // a module name was given (it may be empty)
  std::string module;       // as typed: bytes in the ANSI code page
  std::string unknown;      // the first option we do not know, if any
};

// Reads options up to "--" or the first argument that is not one; that
// argument is the module name, and what follows it is ignored.
Options parse_options(int argc, char** argv);

// The usage text, in English and Japanese.
std::u16string usage_text();
// "palvane" and the version.
std::u16string version_text();
// The complaint about an unknown option, before the usage.
std::u16string unknown_option_text(const std::string& option);
