#include "sessions/checking.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "console/messages.h"
#include "console/terminal.h"
#include "guards/module_watch.h"
#include "platform/file_paths.h"
#include "sessions/children.h"
#include "sessions/diff.h"
#include "sessions/junit.h"
#include "sessions/scratch.h"
#include "sessions/session_file.h"
#include "sessions/stable.h"
#include "text/text.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct Checked {
  fs::path name;           // as given, or as found in a folder given
  SessionFormat format;    // as read before the sessions run
  std::size_t body = 0;    // where its lines start
  bool unwritten = false;  // --update could not rewrite it
};

// In a folder, the session files are the ".txt" files, less hidden ones
// (".gitkeep", ".#a.txt"), editor backups ("a.txt~" has another suffix
// anyway) and READMEs.
bool is_session_name(const fs::path& file) {
  const std::string name = file.filename().string();
  return ends_with(name, ".txt") && name[0] != '.' && name.rfind("README", 0) != 0;
}

// The session files in `folder` and the folders below it (hidden ones left
// out), in name order.
std::vector<fs::path> sessions_in(const fs::path& folder, std::error_code& error) {
  std::vector<fs::path> files;
  fs::recursive_directory_iterator it(folder, error), end;
  for (; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    std::error_code ignored;
    if (it->is_directory(ignored)) {
      if (path.filename().string()[0] == '.') it.disable_recursion_pending();
    } else if (is_session_name(path) && it->is_regular_file(ignored)) {
      files.push_back(path);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The files the arguments name; false, after saying why, when a folder
// holds none or cannot be read.
bool session_names(const std::vector<fs::path>& names, std::vector<fs::path>& files) {
  bool ok = true;
  for (const fs::path& name : names) {
    std::error_code error;
    if (!fs::is_directory(name, error)) {
      files.push_back(name);
      continue;
    }
    const std::vector<fs::path> found = sessions_in(name, error);
    if (error) {
      cannot_read(name);
      ok = false;
    } else if (found.empty()) {
      tell_user(message(Message::check_no_session_in, {quoted_path(name)}));
      ok = false;
    }
    files.insert(files.end(), found.begin(), found.end());
  }
  return ok;
}

// The I-th of N shares: every N-th file from the I-th, so that each share
// stays the same while the files do.
std::vector<fs::path> share_of(const std::vector<fs::path>& files, unsigned shard,
                               unsigned shards) {
  if (shards <= 1) return files;
  std::vector<fs::path> share;
  for (std::size_t i = shard - 1; i < files.size(); i += shards) share.push_back(files[i]);
  return share;
}

bool read_sessions(const CheckOptions& options, std::vector<Checked>& sessions) {
  std::vector<fs::path> files;
  bool ok = session_names(options.files, files);
  for (const fs::path& file : share_of(files, options.shard, options.shards)) {
    Checked checked{file, {}};
    if (scan_session_file(file, checked.format, checked.body)) {
      sessions.push_back(std::move(checked));
    } else {
      cannot_read(file);
      ok = false;
    }
  }
  return ok;
}

// One session under way: a fresh palvane typing its lines in a scratch copy
// of the current folder (the folder itself with --in-place).
struct Run {
  Checked* session = nullptr;
  CaseReport* report = nullptr;
  ScratchFolder scratch;
  Child child;
  Clock::time_point start, deadline;
  bool timed_out = false;
  std::optional<std::u16string> trouble;  // why it could not run, as said
};

fs::path out_file(const Run& run) { return run.scratch.path() / "out"; }
fs::path err_file(const Run& run) { return run.scratch.path() / "err"; }
fs::path call_note(const Run& run) { return run.scratch.path() / "call"; }

// Starts the session's palvane; false, with the trouble noted, when it
// cannot be. A link left out of the copy is told of once: `told` holds those
// told already.
bool start_run(const CheckOptions& options, Run& run, std::set<fs::path>& told) {
  run.start = Clock::now();
  run.deadline = run.start + std::chrono::seconds(options.timeout);
  if (!run.scratch.ok()) {
    run.trouble =
        message(Message::check_no_temporary_folder, {console_text(run.scratch.error().message())});
    return false;
  }
  std::error_code error;
  fs::path folder = fs::current_path(error);
  const fs::path home = folder;
  if (!options.in_place && !error) {
    const fs::path copy = run.scratch.path() / "folder";
    std::vector<fs::path> left_out;
    if (copy_folder(folder, copy, run.scratch.path(), left_out, error)) folder = copy;
    for (const fs::path& link : left_out) {
      if (told.insert(link).second) tell_user(message(Message::link_left_out, {quoted_path(link)}));
    }
  }
  if (error) {
    run.trouble = message(Message::check_cannot_copy, {console_text(error.message())});
    return false;
  }
  std::vector<fs::path> args{"--replay", fs::absolute(run.session->name, error)};
  args.insert(args.end(), options.session_options.begin(), options.session_options.end());
  if (options.module) {
    bool outside = false;
    args.push_back("--");
    args.push_back(options.in_place ? *options.module
                                    : module_in_copy(*options.module, home, outside));
    if (outside && told.insert(*options.module).second)
      tell_user(message(Message::check_module_outside, {quoted_path(*options.module)}));
  }
  if (!run.child.start(args, folder, out_file(run), err_file(run), kCallNoteVariable,
                       call_note(run))) {
    run.trouble = message(Message::check_cannot_start);
    return false;
  }
  return true;
}

// "timed out after N s", and in which call when the module was in one.
std::u16string timed_out_text(const Run& run, unsigned seconds) {
  std::string note;
  read_file(call_note(run), note);
  const std::size_t lf = note.find('\n');
  const std::u16string name = shown_path(run.session->name), after = decimal(seconds);
  if (lf == std::string::npos) return message(Message::check_timed_out, {name, after});
  const std::u16string export_name = console_text(note.substr(0, lf));
  std::string id = note.substr(lf + 1);
  if (!id.empty() && id.back() == '\n') id.pop_back();
  const std::u16string during =
      export_name == u"request" ? message(Message::during_request, {utf8_text(id)}) : u"";
  return message(Message::check_timed_out_in_call, {name, after, export_name, during});
}

// How the session's palvane ended, when that was not as it should.
std::optional<std::u16string> ending_text(const Run& run) {
  const Child& child = run.child;
  const std::u16string name = shown_path(run.session->name);
  switch (child.ending()) {
    case Child::Ending::exception: {
      char code[16];
      std::snprintf(code, sizeof code, "0x%08lX", child.code());
      return message(Message::check_crashed, {name, widen(code)});
    }
    case Child::Ending::signal:
      return message(Message::check_signalled,
                     {name, decimal(static_cast<long long>(child.code()))});
    case Child::Ending::status:
      break;
  }
  if (child.code() == 0) return std::nullopt;
  return message(Message::check_ended_status,
                 {name, decimal(static_cast<long long>(child.code()))});
}

// The note on line `number` of file `name` when it is a pattern that cannot
// be used; empty when it is none.
std::u16string pattern_note(PatternProblem problem, const std::u16string& name,
                            std::size_t number) {
  const std::u16string line = decimal(static_cast<long long>(number));
  switch (problem) {
    case PatternProblem::none:
      break;
    case PatternProblem::syntax:
      return message(Message::check_pattern_syntax, {name, line});
    case PatternProblem::too_long:
      return message(Message::check_pattern_too_long,
                     {name, line, decimal(static_cast<long long>(kMaxPatternLength))});
    case PatternProblem::too_deep:
      return message(Message::check_pattern_too_deep,
                     {name, line, decimal(static_cast<long long>(kMaxPatternDepth))});
  }
  // No default: a new problem is a warning here until it has its message.
  return u"";
}

// A pattern that cannot be used, on line `number` (from 1) of its file.
struct LineProblem {
  std::size_t number;
  PatternProblem problem;
};

std::vector<LineProblem> problems_in(const std::vector<ExpectedLine>& expected) {
  std::vector<LineProblem> problems;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i].problem() != PatternProblem::none)
      problems.push_back({i + 1, expected[i].problem()});
  }
  return problems;
}

// What to say about a file beyond its diff: its unusable patterns, and how
// its run ended.
std::vector<std::u16string> notes_on(const std::vector<LineProblem>& problems, const Run& run,
                                     unsigned timeout) {
  std::vector<std::u16string> notes;
  const std::u16string name = shown_path(run.session->name);
  for (const LineProblem& p : problems) notes.push_back(pattern_note(p.problem, name, p.number));
  if (run.trouble) {
    notes.push_back(*run.trouble);
  } else if (run.timed_out) {
    notes.push_back(timed_out_text(run, timeout));
  } else if (std::optional<std::u16string> ended = ending_text(run)) {
    notes.push_back(*ended);
  }
  return notes;
}

// The start-up load's line as the session recorded it and as this check's
// palvane printed it. Each run names the module as it was given it
// (libaya5.so, ./libaya5.so, a full path, yaya.dll on Windows), so the one
// stands for the other wherever the file shows it; a module loaded by name
// in the session is typed, and named alike in both.
struct StartupLines {
  std::u16string recorded, printed;
};

std::u16string startup_line(FileLines lines,
                            const std::function<std::u16string(std::string_view)>& decode) {
  std::string_view line;
  if (!lines.next(line)) return u"";
  const std::u16string first = decode(line);
  if (!lines.next(line)) return u"";
  return startup_load_line(first, decode(line));
}

StartupLines startup_lines(const Checked& checked, const fs::path& out) {
  const SessionEncoding encoding = checked.format.encoding;
  return {startup_line(FileLines(checked.name, checked.format, checked.body),
                       [encoding](std::string_view line) { return session_line(line, encoding); }),
          startup_line(FileLines(out, SessionFormat()), printed_line)};
}

ExpectedLine expected_line(std::u16string text, const StartupLines& startup) {
  ExpectedLine line(std::move(text));
  if (!startup.recorded.empty() && !startup.printed.empty() && line.text() == startup.recorded)
    line.also_match(startup.printed);
  return line;
}

// Whether each line printed is the same as the file's line in its place,
// as edit_script finds them, with the file's unusable patterns. The file's
// bytes and the printed ones are compared as they stand, and only a line
// that is not plain is decoded; the first line that is not the same ends
// it, and the diff then tells how the two differ. (Where this finds every
// line the same, so does edit_script: it tries the same lines in the same
// order, with no less of the pattern budget left.)
bool same_line_by_line(const Checked& checked, const fs::path& out,
                       std::vector<LineProblem>& problems) {
  const StartupLines startup = startup_lines(checked, out);
  FileLines expected(checked.name, checked.format, checked.body);
  FileLines printed(out, SessionFormat());
  const SessionEncoding encoding = checked.format.encoding;
  std::uint64_t budget = kMatchBudget;
  std::string_view line, actual;
  for (std::size_t number = 1; expected.next(line); ++number) {
    if (!printed.next(actual)) return false;
    if (line == actual && is_plain_line(line, encoding)) continue;
    const ExpectedLine wanted = expected_line(session_line(line, encoding), startup);
    if (wanted.problem() != PatternProblem::none) problems.push_back({number, wanted.problem()});
    if (!wanted.matches(ActualLine(printed_line(actual)), budget)) return false;
  }
  return !printed.next(actual);
}

// The first line that differs, for a report's one-line message: its
// number in the file and its line of the diff, cut short if long.
std::u16string first_difference(const std::vector<ExpectedLine>& expected, const Lines& actual,
                                const std::vector<Edit>& edits) {
  constexpr std::size_t kShown = 200;
  std::size_t e = 0, a = 0;
  for (const Edit edit : edits) {
    if (edit != Edit::same) {
      std::u16string line = edit == Edit::removed ? u"-" + expected[e].text() : u"+" + actual[a];
      if (line.size() > kShown) line = line.substr(0, kShown) + u"…";
      return message(Message::check_first_difference,
                     {decimal(static_cast<long long>(e + 1)), line});
    }
    ++e;
    ++a;
  }
  return u"";
}

// Prints why a session failed: the diff on standard output, and on
// standard error what its palvane said and the notes. Keeps it all in the
// report too.
void show_failure(const std::vector<ExpectedLine>& expected, const Lines& actual,
                  const std::vector<Edit>& edits, const std::u16string& errors,
                  const std::vector<std::u16string>& notes, CaseReport& report) {
  Lines diff{u"--- expected", u"+++ actual"};
  for (std::u16string& line : unified_diff(expected, actual, edits))
    diff.push_back(std::move(line));
  print_line(u"FAIL " + report.name);
  for (const std::u16string& line : diff) {
    print_line(line);
    report.failure += line + u"\n";
  }
  // Beside its diff and named, so that it is read as this session's.
  if (!errors.empty()) {
    tell_user(message(Message::check_errors_of, {report.name}));
    error_terminal().write(errors);
    if (errors.back() != u'\n') error_terminal().write(u"\n");
  }
  for (const std::u16string& note : notes) tell_user(note);
  error_terminal().flush();
  report.message = first_difference(expected, actual, edits);
}

void say_passed(const Run& run, Clock::duration elapsed) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  print_line(u"ok " + run.report->name + u" (" + decimal(ms) + u" ms)");
}

// Compares what the session's palvane printed with its file, the whole of
// both: how they differ, and what the file should say now.
void finish_failed_run(const CheckOptions& options, Run& run, const std::u16string& errors) {
  Checked& checked = *run.session;
  CaseReport& report = *run.report;
  // Read again whole: what it says is needed now line by line.
  SessionFile file;
  if (!read_session_file(checked.name, file)) file = SessionFile{Lines(), checked.format};
  std::vector<ExpectedLine> expected;
  const bool is_session = looks_like_session(file.lines);
  expected.reserve(file.lines.size());
  const StartupLines startup = startup_lines(checked, out_file(run));
  for (std::u16string& line : file.lines)
    expected.push_back(expected_line(std::move(line), startup));
  std::string out;
  read_file(out_file(run), out);
  const Lines actual = output_lines(out);
  const std::vector<Edit> edits = edit_script(expected, actual);
  const auto elapsed = Clock::now() - run.start;
  const std::vector<std::u16string> notes = notes_on(problems_in(expected), run, options.timeout);

  report.seconds = std::chrono::duration<double>(elapsed).count();
  report.errors = errors;
  for (const std::u16string& note : notes) report.errors += note + u"\n";
  // A pattern that cannot be used still matches its own text: only said.
  const bool ran_through = !run.trouble && !run.timed_out && run.child.ended_well();
  report.passed = ran_through &&
                  std::all_of(edits.begin(), edits.end(), [](Edit e) { return e == Edit::same; });
  if (report.passed) {
    say_passed(run, elapsed);
    return;
  }
  show_failure(expected, actual, edits, errors, notes, report);
  if (options.keep && run.scratch.ok()) {
    run.scratch.keep();
    tell_user(message(Message::check_kept, {report.name, shown_path(run.scratch.path())}));
  }
  // A run cut short is no new expectation.
  if (!options.update || !ran_through) return;
  if (!is_session) {
    tell_user(message(Message::session_not_a_session, {quoted_path(checked.name)}));
    return;
  }
  file.lines = stable_lines(updated_lines(expected, actual, edits));
  if (write_session_file(checked.name, file)) {
    tell_user(message(Message::check_updated, {quoted_path(checked.name)}));
  } else {
    checked.unwritten = true;
  }
}

// Compares what the session's palvane printed with its file; prints the
// result and fills its report. A session that ran through and printed its
// file line for line is done with a line at a time; any other is compared
// whole.
void finish_run(const CheckOptions& options, Run& run) {
  Checked& checked = *run.session;
  CaseReport& report = *run.report;
  std::string errors_bytes;
  read_file(err_file(run), errors_bytes);
  const std::u16string errors = console_text(errors_bytes);
  const bool ran_through = !run.trouble && !run.timed_out && run.child.ended_well();
  std::vector<LineProblem> problems;
  if (!ran_through || !same_line_by_line(checked, out_file(run), problems)) {
    finish_failed_run(options, run, errors);
    return;
  }
  const auto elapsed = Clock::now() - run.start;
  report.seconds = std::chrono::duration<double>(elapsed).count();
  report.errors = errors;
  for (const std::u16string& note : notes_on(problems, run, options.timeout))
    report.errors += note + u"\n";
  report.passed = true;
  say_passed(run, elapsed);
}

// Runs the sessions, `options.jobs` at a time, and prints each result as
// soon as those before it are printed. Stops early at an ending signal;
// the reports of sessions not finished say they did not run.
void run_sessions(const CheckOptions& options, std::vector<Checked>& sessions,
                  std::vector<CaseReport>& reports) {
  std::vector<std::unique_ptr<Run>> runs(sessions.size());
  std::size_t next = 0, printed = 0;
  std::vector<std::size_t> running;
  std::set<fs::path> told;
  while (printed < sessions.size() && ending_signal() == 0) {
    while (next < sessions.size() && running.size() < options.jobs) {
      runs[next] = std::make_unique<Run>();
      Run& run = *runs[next];
      run.session = &sessions[next];
      run.report = &reports[next];
      if (start_run(options, run, told)) running.push_back(next);
      ++next;
    }
    std::vector<Child*> children;
    Clock::time_point until = Clock::now() + std::chrono::hours(24);
    for (const std::size_t i : running) {
      children.push_back(&runs[i]->child);
      until = std::min(until, runs[i]->deadline);
    }
    if (!children.empty()) wait_for_children(children, until);
    if (ending_signal() != 0) break;
    for (const std::size_t i : running) {
      Run& run = *runs[i];
      if (run.child.ended()) continue;
      if (Clock::now() < run.deadline) continue;
      run.child.end();
      run.timed_out = true;
    }
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [&runs](std::size_t i) { return !runs[i]->child.running(); }),
                  running.end());
    // Results in the order of the files, each as soon as it can be.
    for (; printed < next && !runs[printed]->child.running(); ++printed) {
      finish_run(options, *runs[printed]);
      runs[printed].reset();
      terminal().flush();
    }
  }
  // Cut short: what finished is still told, in order; the rest did not run.
  for (std::size_t i = printed; i < sessions.size(); ++i) {
    if (i < next && !runs[i]->child.running()) {
      finish_run(options, *runs[i]);
    } else {
      reports[i].skipped = true;
    }
  }
}

}  // namespace

int run_checks(const CheckOptions& options) {
  // Taken over before anything starts: an ending signal now ends the
  // children, and the report still says what finished.
  EndingSignals signals;
  std::vector<Checked> sessions;
  if (!read_sessions(options, sessions)) return 2;

  std::vector<CaseReport> reports(sessions.size());
  for (std::size_t i = 0; i < sessions.size(); ++i) reports[i].name = shown_path(sessions[i].name);
  run_sessions(options, sessions, reports);

  const std::size_t passed = static_cast<std::size_t>(
      std::count_if(reports.begin(), reports.end(), [](const CaseReport& r) { return r.passed; }));
  const std::size_t not_run = static_cast<std::size_t>(
      std::count_if(reports.begin(), reports.end(), [](const CaseReport& r) { return r.skipped; }));
  const std::size_t failed = sessions.size() - passed - not_run;
  if (not_run == 0) {
    print_line(decimal(static_cast<long long>(passed)) + u" passed, " +
               decimal(static_cast<long long>(failed)) + u" failed");
  } else {
    tell_user(message(Message::check_interrupted, {decimal(static_cast<long long>(not_run))}));
  }
  terminal().flush();

  if (options.junit && !write_file_atomically(*options.junit, junit_xml(reports))) return 2;
  if (ending_signal() != 0) return ending_signal();
  const bool unwritten =
      std::any_of(sessions.begin(), sessions.end(), [](const Checked& c) { return c.unwritten; });
  return unwritten ? 2 : failed == 0 ? 0 : 1;
}
