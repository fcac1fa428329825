/*
 * Turns the command line into an Options value in two passes and then judges it separately. The
 * first pass looks each option up in a static table, whose row either sets a flag or converts the
 * next argument, and puts other arguments aside; the second sorts those into module and session
 * files. Parsing reports nothing: mistakes are kept in unknown, needs_file and bad_value. The
 * caller has to ask usage_problem before using the rest, since a refused value may leave fields
 * partly written.
 */
#include "app/options.h"

#include <cstdio>
#include <cstring>

#include "app/explain.h"
#include "console/messages.h"
#include "encoding/encoding.h"
#include "platform/file_paths.h"
#include "text/text.h"

namespace {

constexpr unsigned long kMostJobs = 64;
constexpr unsigned long kLongestTimeout = 86400;
constexpr unsigned long kMostShards = 100000;

// "-" alone and "" are names, as before options existed.
bool looks_like_option(const char* arg) { return arg[0] == '-' && arg[1] != '\0'; }

// Zero stands for refusal here, so no option can take 0 as its number. On refusal `value` keeps
// what it held, which lets --jobs keep its default.
bool whole_number(std::string_view text, unsigned long max, unsigned& value) {
  const unsigned long n = count_in(text, max);
  if (n != 0) value = static_cast<unsigned>(n);
  return n != 0;
}

// "I/N" with 1 <= I <= N.
bool shard_of(const std::string& text, unsigned& shard, unsigned& shards) {
  const std::size_t slash = text.find('/');
  // "2/3" gives shard 2 of 3. "3/2" is refused by the last test, after both numbers have been
  // stored; the false result is what keeps them from use.
  return slash != std::string::npos && whole_number(text.substr(0, slash), kMostShards, shard) &&
         whole_number(text.substr(slash + 1), kMostShards, shards) && shard <= shards;
}

// Takes whatever it is given, so these options never end up in bad_value; whether the file opens
// is found out later.
bool take_file(std::optional<std::filesystem::path>& file, const Argument& value) {
  file = value.path;
  return true;
}

// An argument as text: as the system gave it on Windows, in UTF-16, so that
// a value keeps the characters the code page lacks; the locale's bytes on POSIX.
std::u16string argument_text(const Argument& arg) {
  // The width of a path's character picks the branch at compile time. This is no template, so both
  // branches still have to compile on each system.
  if constexpr (sizeof(std::filesystem::path::value_type) == sizeof(char16_t))
    return arg.path.u16string();
  return file_name_to_utf16(arg.bytes.c_str());
}

// "NAME: VALUE", the blank after the colon optional; false without a colon.
bool take_header(Options& options, const Argument& arg) {
  const std::u16string text = argument_text(arg);
  const std::size_t colon = text.find(u':');
  if (colon == std::u16string::npos) return false;
  // Skips the colon and at most one blank: "X: 1" and "X:1" both give "1", while "X:  1" keeps a
  // blank in front. With "X:" the comparison stops at the end of the text and the value is empty.
  // Name and value are judged later, in usage_problem.
  const std::size_t value = colon + (text.compare(colon, 2, u": ") == 0 ? 2 : 1);
  options.headers.push_back({text.substr(0, colon), text.substr(value)});
  return true;
}

bool take_charset(Options& options, const Argument& arg) {
  Charset charset = Charset::shift_jis;
  if (!charset_called(argument_text(arg), charset)) {
    // Kept as text because bad_value holds only the option's name, and the message quotes both.
    options.bad_charset = argument_text(arg);
    return false;
  }
  options.charset = charset;
  return true;
}

const OptionRow* row_named(const std::string& arg) {
  // Whole arguments are compared, so "-j4" and "--jobs=4" are unknown options. The pointer
  // returned stays good, as the table is static and const.
  for (const OptionRow& row : option_table()) {
    if (arg == row.name || (row.short_name != nullptr && arg == row.short_name)) return &row;
  }
  return nullptr;
}

void take_option(Options& options, const std::vector<Argument>& args, std::size_t& i) {
  const std::string& arg = args[i].bytes;
  const OptionRow* row = row_named(arg);
  if (row == nullptr) {
    // The first unknown option is the one reported. What follows it is not skipped, since nothing
    // tells whether it was meant as a value.
    if (options.unknown.empty()) options.unknown = arg;
    return;
  }
  const bool handed_on = row->with_check == WithCheck::handed_on;
  // The option goes in before its value, so that a session's palvane reads the pair in the order
  // it was typed.
  if (handed_on) options.session_options.push_back(args[i].path);
  if (row->flag != nullptr) {
    options.*row->flag = true;
  } else if (i + 1 >= args.size()) {
    options.needs_file = arg;
  } else {
    // Moves the caller's index past the value, so the value is not read as an argument of its own.
    // It is taken even when it starts with "-": "--log --trace" names a file "--trace".
    const Argument& value = args[++i];
    if (handed_on) options.session_options.push_back(value.path);
    if (!row->take_value(options, value) && options.bad_value.empty()) options.bad_value = arg;
  }
}

// A shared object's or a DLL's first bytes.
bool starts_as_library(const std::filesystem::path& path) {
  char head[4] = {};
  std::FILE* file = open_file(path, "rb");
  if (!file) return false;
  const std::size_t n = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  // The octal escape ends after three digits; a hexadecimal one would take the E of "ELF" as a
  // further digit.
  return (n == 4 && std::memcmp(head, "\177ELF", 4) == 0) ||
         (n >= 2 && std::memcmp(head, "MZ", 2) == 0);
}

// Whether a --check argument names the module rather than a session file:
// "yaya.dll", "libaya5.so", "libaya5.so.1", or a library by its bytes.
bool names_library(const Argument& arg) {
  const std::string& name = arg.bytes;
  const std::size_t so = name.rfind(".so.");
  const bool versioned =
      so != std::string::npos && name.find_first_not_of("0123456789.", so + 4) == std::string::npos;
  // In "libaya5.so.1" only "1" follows ".so.", so it is a library; "a.so.txt" is not one by its
  // name. The file is opened last, only when the name has not settled it, and one that cannot be
  // opened counts as a session file.
  return versioned || ends_with_ignoring_case(name, ".dll") ||
         ends_with_ignoring_case(name, ".so") || ends_with_ignoring_case(name, ".dylib") ||
         starts_as_library(arg.path);
}

void take_module(Options& options, const Argument& arg) {
  // Has to come before has_module is set, or the first module would already count as a second.
  options.second_module = options.has_module;
  options.has_module = true;
  options.module = arg.bytes;
  options.module_path = arg.path;
}

}  // namespace

Options parse_options(const std::vector<Argument>& args) {
  Options options;
  std::vector<const Argument*> names;  // the arguments that are no options
  bool options_ended = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const char* arg = args[i].bytes.c_str();
    // Tested before looks_like_option, which also holds for "--". A second "--" is a plain name.
    if (!options_ended && std::strcmp(arg, "--") == 0) {
      options_ended = true;
    } else if (!options_ended && looks_like_option(arg)) {
      take_option(options, args, i);
    } else {
      names.push_back(&args[i]);
    }
  }
  // Waits until all options are read, because --check may follow the names it changes the meaning
  // of, as in "a.txt --check".
  for (const Argument* name : names) {
    if (options.check && !names_library(*name)) {
      options.files.push_back(name->path);
    } else if (options.check || !options.has_module) {
      take_module(options, *name);
    }
  }
  return options;
}

const std::vector<OptionRow>& option_table() {
  using With = WithCheck;
  // Each row has either a flag or a take_value, the other being null; take_option calls take_value
  // unchecked when the flag is null.
  static const std::vector<OptionRow> rows = {
      {"--help", "-h", With::own, &Options::help, nullptr},
      {"--version", "-V", With::own, &Options::version, nullptr},
      {"--trace", "-t", With::handed_on, &Options::trace, nullptr},
      // On standard error, which a check compares not: handed on, it shows
      // beside a failing session's diff.
      {"--view", nullptr, With::handed_on, &Options::view, nullptr},
      {"--follow", nullptr, With::handed_on, &Options::follow, nullptr},
      // A check's sessions run in copies that nothing edits.
      {"--watch", nullptr, With::refused, &Options::watch, nullptr},
      {"--sender", nullptr, With::handed_on, nullptr,
       [](Options& o, const Argument& v) {
         o.headers.push_back({u"Sender", argument_text(v)});
         return true;
       }},
      {"--header", nullptr, With::handed_on, nullptr, take_header},
      {"--charset", nullptr, With::handed_on, nullptr, take_charset},
      {"--record", nullptr, With::refused, nullptr,
       [](Options& o, const Argument& v) { return take_file(o.record, v); }},
      {"--replay", nullptr, With::refused, nullptr,
       [](Options& o, const Argument& v) { return take_file(o.replay, v); }},
      {"--log", nullptr, With::refused, nullptr,
       [](Options& o, const Argument& v) { return take_file(o.log, v); }},
      // Not in the usage: how a palvane started anew runs the line that
      // reloaded the module.
      {"--type", nullptr, With::refused, nullptr,
       [](Options& o, const Argument& v) {
         o.type_first = argument_text(v);
         return true;
       }},
      {"--check", nullptr, With::own, &Options::check, nullptr},
      {"--update", nullptr, With::own, &Options::update, nullptr},
      {"--junit", nullptr, With::own, nullptr,
       [](Options& o, const Argument& v) { return take_file(o.junit, v); }},
      {"--in-place", nullptr, With::own, &Options::in_place, nullptr},
      {"--timeout", nullptr, With::own, nullptr,
       [](Options& o, const Argument& v) {
         unsigned seconds = 0;
         const bool ok = whole_number(v.bytes, kLongestTimeout, seconds);
         o.timeout = seconds;
         return ok;
       }},
      {"--jobs", "-j", With::own, nullptr,
       [](Options& o, const Argument& v) { return whole_number(v.bytes, kMostJobs, o.jobs); }},
      {"--shard", nullptr, With::own, nullptr,
       [](Options& o, const Argument& v) { return shard_of(v.bytes, o.shard, o.shards); }},
      {"--keep", nullptr, With::own, &Options::keep, nullptr},
  };
  return rows;
}

std::vector<Argument> arguments_of(int argc, char** argv) {
  std::vector<Argument> args;
  for (int i = 0; i < argc; ++i) args.push_back({argv[i], std::filesystem::path(argv[i])});
  return args;
}

Options parse_options(int argc, char** argv) { return parse_options(arguments_of(argc, argv)); }

std::u16string usage_problem(const Options& options) {
  if (options.needs_file == "--charset") return message(Message::charset_missing);
  if (!options.needs_file.empty()) {
    return message(Message::option_needs_file, {widen(options.needs_file)});
  }
  if (options.bad_value == "--header") return message(Message::option_header_form);
  if (options.bad_value == "--shard") return message(Message::option_needs_shard);
  if (options.bad_value == "--charset")
    return message(Message::charset_unknown, {u"--charset", options.bad_charset});
  if (!options.bad_value.empty()) {
    // Only --timeout and --jobs get this far, the latter perhaps as "-j", so whatever is not
    // --timeout has the limit for jobs.
    const bool timeout = options.bad_value == "--timeout";
    return message(Message::option_needs_number,
                   {widen(options.bad_value), decimal(timeout ? kLongestTimeout : kMostJobs)});
  }
  for (const RequestHeader& header : options.headers) {
    const std::u16string refusal =
        header_refusal(header_problem(header.name, header.value), header.name);
    if (!refusal.empty()) return refusal;
  }
  if (options.second_module) {
    return message(Message::check_two_modules);
  }
  if (options.check && options.files.empty()) {
    return message(Message::check_no_files);
  }
  // --in-place also goes with --record, where it means recording in the folder itself rather than
  // in a copy.
  if (!options.check &&
      (options.update || (options.in_place && !options.record) || options.junit)) {
    return message(Message::check_options_alone);
  }
  // Told by value, not by presence: "--jobs 1" without --check equals the default and passes.
  if (!options.check &&
      (options.timeout || options.jobs != 1 || options.keep || options.shards != 1)) {
    return message(Message::check_limits_alone);
  }
  if (options.in_place && options.jobs > 1) {
    return message(Message::jobs_in_place);
  }
  // --type is a session's line, as a replay's are.
  if (options.check && (options.record || options.replay || options.type_first)) {
    return message(Message::check_with_record);
  }
  if (options.check && options.log) {
    return message(Message::check_with_log);
  }
  if (options.check && options.watch) {
    return message(Message::check_with_watch);
  }
  return u"";
}

std::u16string usage_text() { return message(Message::usage); }

std::u16string version_text() { return u"palvane " + widen(PALVANE_VERSION); }

std::u16string unknown_option_text(const std::string& option) {
  return message(Message::unknown_option, {quoted_name(option)});
}
