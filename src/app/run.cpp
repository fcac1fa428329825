#include "app/run.h"

#include <utility>

#include "app/call_log.h"
#include "app/commands.h"
#include "app/options.h"
#include "app/trace.h"
#include "console/messages.h"
#include "console/terminal.h"
#include "guards/ending.h"
#include "guards/guards.h"
#include "guards/module_watch.h"
#include "platform/file_paths.h"
#include "platform/platform.h"
#include "sessions/checking.h"
#include "sessions/children.h"
#include "sessions/module_stdout.h"
#include "sessions/remover.h"
#include "sessions/scratch.h"
#include "sessions/session_file.h"
#include "sessions/typing.h"

namespace {

constexpr char16_t kBanner[] = u"* palvane ver 1.0 *";
constexpr char16_t kHint[] = u"* helpと入力すると説明が表示されます *";
constexpr char16_t kPrompt[] = u">";

// --help, --version, an unknown option and a usage mistake end the run
// before anything loads; true with the exit status when one of them did.
bool ends_early(const Options& options, int& status) {
  Terminal& errors = error_terminal();
  const std::u16string problem = usage_problem(options);
  if (!options.unknown.empty()) {
    errors.write_line(unknown_option_text(options.unknown) + u"\n\n" + usage_text());
    status = 2;
  } else if (options.help) {
    print_line(usage_text());
    status = 0;
  } else if (options.version) {
    print_line(version_text());
    status = 0;
  } else if (!problem.empty()) {
    errors.write_line(problem);
    status = 2;
  } else {
    return false;
  }
  return true;
}

// Opens the session files of --record and --replay, and the call log of
// --log; false, after saying why, when one cannot be.
bool open_files(const Options& options, Typing& typing, CallLog& log) {
  if (options.replay && !typing.replay(*options.replay)) {
    cannot_read(*options.replay);
    return false;
  }
  if (options.record && !typing.record_to(*options.record)) {
    cannot_write(*options.record);
    return false;
  }
  if (options.log && !log.open(*options.log)) {
    cannot_write(*options.log);
    return false;
  }
  return true;
}

// --record runs where --check would: in a copy of the current folder, so
// that what the module saves leaves the ghost's files as they were, and a
// check starts from where the recording started. False, after saying why,
// when the copy cannot be made.
bool copy_to_record_in(WorkingCopy& copy) {
  std::vector<std::filesystem::path> left_out;
  std::error_code error;
  if (!copy.make(left_out, error)) {
    tell_user(message(Message::check_cannot_copy, {console_text(error.message())}));
    return false;
  }
  for (const std::filesystem::path& link : left_out)
    tell_user(message(Message::record_link_left_out, {quoted_path(link)}));
  return true;
}

// A module named by an absolute path into the folder, named from within
// it, so that the recording loads the copy's file, as a check does (see
// within_folder).
std::string within_folder(const std::string& module, const std::string& folder) {
  const std::string start = folder + kPathSeparator;
  return starts_with(module, start) ? module.substr(start.size()) : module;
}

// Moves into the copy once the files named on the command line are open
// where the user named them, with the module named from within the folder.
// False, after saying why, when it cannot.
bool record_in(WorkingCopy& copy, std::string& module) {
  std::string home;
  if (current_directory(home)) module = within_folder(module, home);
  std::error_code error;
  if (!copy.enter(error)) {
    tell_user(message(Message::check_cannot_copy, {console_text(error.message())}));
    return false;
  }
  tell_user(message(Message::record_in_copy, {shown_path(copy.folder())}));
  return true;
}

// What --check takes from the command line; each session's palvane is
// given the options the table hands on.
CheckOptions check_options(const Options& options) {
  CheckOptions check;
  check.files = options.files;
  if (options.has_module) check.module = options.module_path;
  check.session_options = options.session_options;
  check.update = options.update;
  check.in_place = options.in_place;
  check.junit = options.junit;
  check.timeout = options.timeout.value_or(kDefaultTimeout);
  check.jobs = options.jobs;
  check.keep = options.keep;
  check.shard = options.shard;
  check.shards = options.shards;
  return check;
}

// Reads, splits and dispatches until "exit" or the end of input; false when
// standard output broke, which ends the run without the farewell.
bool prompt_loop(Prompt& prompt, Typing& typing) {
  std::u16string line;
  Tokens tokens;
  for (;;) {
    if (terminal().broken()) return false;
    line.clear();
    terminal().write(kPrompt);
    const bool got_line = typing.next(line);
    stop_if_ending();
    if (terminal().broken()) return false;
    if (!got_line) {
      // End of input ends the run as "exit" does; a replay of a recording
      // that Ctrl+C or a closed window ended ends as that did.
      if (!typing.ends_interrupted()) cmdEndAA();
      return true;
    }
    if (run_line(prompt, line, tokens) == Next::exit) return true;
  }
}

}  // namespace

int run_palvane(const std::vector<Argument>& args) {
  if (ran_as_remover()) return 0;
  prepare_standard_streams();
  const Options options = parse_options(args);
  int status = 0;
  if (ends_early(options, status)) return status;
  if (options.check) return run_checks(check_options(options));

  // A check's session goes when the check does, and speaks UTF-8 to it, which
  // holds every character shown whatever the console's code page.
  const bool checked = options.replay && !path_from_environment(kCallNoteVariable).empty();
  if (checked) {
    end_with_the_check();
    terminal().write_utf8();
  }
  // Made first, while no other thread runs, and gone last.
  WorkingCopy copy;
  const bool in_copy = options.record && !options.in_place;
  if (in_copy && !copy_to_record_in(copy)) return 2;
  // In a copy, whatever a module saves stays in the copy.
  if (checked || in_copy) shiori.hand_the_folder_always();
  Typing typing;
  CallLog log;
  if (!open_files(options, typing, log)) return 2;
  std::string module = options.module;
  if (in_copy && !record_in(copy, module)) return 2;
  // The pauses are for a person reading; a replay has none.
  set_help_pause(!options.replay);

  print_line(kBanner);
  Guards guards(shiori);
  const StdoutInPlace module_stdout(shiori, typing);
  Prompt prompt{shiori,
                startup_module_name(options.has_module ? module.c_str() : nullptr),
                start_folder(),
                "",
                0,
                nullptr,
                TalkState{}};
  // Starting anew would lose input read ahead, or a session's file.
  if (terminal().edits_lines() && !options.record && !options.replay)
    prompt.program = args[0].bytes;
  // The console layer already speaks the user's encoding: no locale switch.
  set_trace(shiori, options.trace);
  if (options.log) {
    shiori.set_recorder(&log);
    prompt.log = &log;
  }
  std::vector<std::filesystem::path> own_files;
  if (options.log) own_files.push_back(*options.log);
  if (options.record) own_files.push_back(*options.record);
  prompt.watch.ignore(own_files);
  if (options.type_first) typing.type_first(*options.type_first);
  prompt.talk.view = options.view;
  prompt.talk.follow = options.follow;
  if (options.charset) shiori.set_start_charset(*options.charset);
  prompt.talk.cast = descriptor_cast();
  for (const RequestHeader& header : options.headers) shiori.set_header(header.name, header.value);
  cmdShioriLoad(prompt, prompt.current_module);
  if (!options.charset) hint_descriptor_charset(shiori);
  if (options.watch) start_watching(prompt);
  print_line(kHint);

  terminal().set_completion(command_words(), kLoadWord, kChooseWord,
                            [&prompt] { return choice_numbers(prompt.talk); });
  const bool output_works = prompt_loop(prompt, typing);

  // An interruption unloads without a word on standard output.
  if (typing.ends_interrupted()) {
    shiori.unload();
  } else {
    unload_on_the_way_out(prompt);
  }
  shiori.set_recorder(nullptr);
  const bool log_written = log.write_out();  // before the pause, which an event may end
  if (!output_works) tell_user(message(Message::output_gone));
  terminal().flush();  // the farewell shows before the pause
  guards.begin_exit();
  if (output_works && !options.replay) Sleep(1000);
  guards.watch_exit_time_code();
  if (!typing.finish() || !log_written) return 2;
  return output_works ? 0 : 1;
}
