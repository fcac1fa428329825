// The command line: options, the module name as before, and session files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/shiori.h"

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
  bool view = false;                  // --view: each talk shown as the balloons would show it
  bool watch = false;                 // --watch: a change in the module's folder reloads it
  bool follow = false;                // --follow: what a GET's talk raises is sent
  std::optional<Charset> charset;     // --charset: what requests start in
  std::u16string bad_charset;         // a name --charset does not take
  bool has_module = false;            // a module name was given (it may be empty)
  std::string module;                 // as typed: bytes in the ANSI code page
  std::filesystem::path module_path;  // the same, as the system gave it
  std::string unknown;                // the first option we do not know, if any
  std::string needs_file;             // an option that came last, without its file name
  std::string bad_value;              // an option given a value it does not take
  bool second_module = false;         // --check was given two modules

  // --sender and --header, in their order.
  std::vector<RequestHeader> headers;

  // Sessions: file names as given.
  std::optional<std::filesystem::path> record;  // --record FILE
  std::optional<std::filesystem::path> replay;  // --replay FILE
  std::optional<std::filesystem::path> log;     // --log FILE: the call log
  // --type LINE: typed at the first prompt, by a palvane that starts anew.
  std::optional<std::u16string> type_first;
  bool check = false;  // --check: the arguments are session files
  std::vector<std::filesystem::path> files;
  bool update = false;                         // --update
  bool in_place = false;                       // --in-place
  std::optional<std::filesystem::path> junit;  // --junit FILE
  std::optional<unsigned> timeout;             // --timeout SECONDS: a session's longest run
  unsigned jobs = 1;                           // -j N: sessions run at once
  bool keep = false;                           // --keep: a failing session's scratch folder stays
  unsigned shard = 0, shards = 1;              // --shard I/N: the I-th (from 1) of N shares
  // The options, with their values, that a check hands on to each session's
  // palvane, as given.
  std::vector<std::filesystem::path> session_options;
};

// What --check does with an option: hands it on to each session's palvane,
// takes it as its own (or ends before any session, as --help does), or
// refuses it as a usage mistake.
enum class WithCheck { handed_on, own, refused };

// One option of the command line.
struct OptionRow {
  const char* name;        // "--trace"
  const char* short_name;  // "-t", or null
  WithCheck with_check;
  bool Options::*flag;  // what the option sets; null for one that takes a value
  // Takes the option's value; false when it is not one the option takes.
  bool (*take_value)(Options& options, const Argument& value);
};

// Every option, each once.
const std::vector<OptionRow>& option_table();

// Reads options before and after the module name, up to "--". The first
// argument that is no option is the module name, and later ones are ignored;
// with --check, every such argument is a session file but the one that names
// a library (by its suffix, or by its first bytes), which is the module.
// `args` start with the program's own name.
Options parse_options(const std::vector<Argument>& args);
// Arguments given as bytes, as POSIX gives them: each is its own path.
std::vector<Argument> arguments_of(int argc, char** argv);
Options parse_options(int argc, char** argv);

// What is wrong with options that parsed (an option without its file, a
// combination that means nothing), in the user's language; empty when
// nothing is.
std::u16string usage_problem(const Options& options);

// The usage text, in the user's language.
std::u16string usage_text();
// "palvane" and the version.
std::u16string version_text();
// The complaint about an unknown option, before the usage.
std::u16string unknown_option_text(const std::string& option);
