#include "console/checking.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>

#include "check/diff.h"
#include "check/junit.h"
#include "check/scratch.h"
#include "check/system.h"
#include "console/session_file.h"
#include "console/messages.h"
#include "console/terminal.h"
#include "text/text.h"

namespace fs = std::filesystem;

namespace {

struct Checked {
  fs::path name;  // as given
  SessionFile expected;
};

// The session files the arguments name: a folder stands for the files in
// it, in name order. False, after saying why, when one cannot be read.
bool read_sessions(const std::vector<fs::path>& names, std::vector<Checked>& sessions) {
  bool ok = true;
  for (const fs::path& name : names) {
    std::error_code error;
    std::vector<fs::path> files;
    if (fs::is_directory(name, error)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(name, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());
      if (files.empty()) {
        complain(u"no session file in " + quoted_path(name),
                 quoted_path(name) + u" にセッションファイルがありません");
        ok = false;
      }
    } else {
      files.push_back(name);
    }
    for (const fs::path& file : files) {
      Checked checked{file, {}};
      if (read_session_file(file, checked.expected)) {
        sessions.push_back(std::move(checked));
      } else {
        cannot_read(file);
        ok = false;
      }
    }
  }
  return ok;
}

// Something to say beside a diff, in English and Japanese.
struct Note {
  std::u16string english, japanese;
};

struct Run {
  Lines actual;
  std::string errors;  // what the fresh palvane wrote on standard error
  std::optional<Note> trouble;  // why the output is not all there, if so
};

// A fresh palvane types the session's lines, in a copy of the current folder
// unless in place.
Run replay_session(const Options& options, const fs::path& name) {
  Run run;
  ScratchFolder scratch;
  if (!scratch.ok()) {
    const std::u16string why = console_text(scratch.error().message());
    run.trouble = Note{u"no temporary folder: " + why, u"一時フォルダを作れません: " + why};
    return run;
  }
  std::error_code error;
  fs::path folder = fs::current_path(error);
  if (!options.in_place && !error) {
    const fs::path copy = scratch.path() / "folder";
    if (copy_folder(folder, copy, scratch.path(), error)) folder = copy;
  }
  if (error) {
    const std::u16string why = console_text(error.message());
    run.trouble = Note{u"cannot copy the current folder: " + why,
                       u"カレントフォルダをコピーできません: " + why};
    return run;
  }
  std::vector<fs::path> args{"--replay", fs::absolute(name, error)};
  if (options.trace) args.push_back("--trace");
  const int status = run_self(args, folder, scratch.path() / "out", scratch.path() / "err");
  if (status < 0) {
    run.trouble = Note{u"cannot start palvane again", u"palvane をもう一度起動できません"};
    return run;
  }
  std::string out;
  read_file(scratch.path() / "out", out);
  read_file(scratch.path() / "err", run.errors);
  run.actual = split_lines(console_text(out));
  if (status != 0) {
    run.trouble = Note{u"palvane ended with status " + decimal(status),
                       u"palvane が終了コード " + decimal(status) + u" で終わりました"};
  }
  return run;
}

// What to say about a file that differs beyond the diff itself.
std::vector<Note> notes_on(const std::vector<ExpectedLine>& expected, const Run& run) {
  std::vector<Note> notes;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const PatternProblem problem = expected[i].problem();
    if (problem == PatternProblem::none) continue;
    const std::u16string line = decimal(static_cast<long long>(i + 1));
    const std::u16string why = problem == PatternProblem::syntax     ? u" (bad syntax)"
                               : problem == PatternProblem::too_long ? u" (too long)"
                                                                     : u" (nested too deep)";
    notes.push_back({u"line " + line + u": not a usable regular expression" + why,
                     line + u" 行目: 使えない正規表現です" + why});
  }
  if (run.trouble) notes.push_back(*run.trouble);
  return notes;
}

// Prints why a session failed: the diff on standard output, and on
// standard error what the fresh palvane said and the notes. Keeps it all in
// the report too.
void show_failure(const std::vector<ExpectedLine>& expected, const Run& run,
                  const std::vector<Edit>& edits, CaseReport& report) {
  Lines diff{u"--- expected", u"+++ actual"};
  for (std::u16string& line : unified_diff(expected, run.actual, edits)) diff.push_back(std::move(line));
  print_line(u"FAIL " + report.name);
  for (const std::u16string& line : diff) {
    print_line(line);
    report.failure += line + u"\n";
  }
  error_terminal().write(console_text(run.errors));
  error_terminal().flush();
  for (const Note& note : notes_on(expected, run)) {
    complain(note.english, note.japanese);
    report.failure += note.english + u"\n";
  }
}

// Checks one session; prints its result and fills its report.
bool check_session(const Options& options, Checked& checked, CaseReport& report) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<ExpectedLine> expected(checked.expected.lines.begin(), checked.expected.lines.end());
  const Run run = replay_session(options, checked.name);
  const std::vector<Edit> edits = edit_script(expected, run.actual);
  const auto elapsed = std::chrono::steady_clock::now() - start;

  report.name = shown_path(checked.name);
  report.seconds = std::chrono::duration<double>(elapsed).count();
  report.passed = std::all_of(edits.begin(), edits.end(), [](Edit e) { return e == Edit::same; });
  if (report.passed) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    print_line(u"ok " + report.name + u" (" + decimal(ms) + u" ms)");
    return true;
  }
  show_failure(expected, run, edits, report);
  // A run cut short is no new expectation.
  if (options.update && !run.trouble) {
    checked.expected.lines = updated_lines(expected, run.actual, edits);
    if (write_session_file(checked.name, checked.expected)) {
      complain(u"updated " + quoted_path(checked.name), quoted_path(checked.name) + u" を更新しました");
    } else {
      cannot_write(checked.name);
    }
  }
  return false;
}

}  // namespace

int run_checks(const Options& options) {
  std::vector<Checked> sessions;
  if (!read_sessions(options.files, sessions)) return 2;
  std::ofstream junit;
  if (options.junit) {
    junit.open(*options.junit, std::ios::binary | std::ios::trunc);
    if (!junit) {
      cannot_write(*options.junit);
      return 2;
    }
  }

  std::vector<CaseReport> reports(sessions.size());
  std::size_t passed = 0;
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    passed += check_session(options, sessions[i], reports[i]);
  }
  const std::size_t failed = sessions.size() - passed;
  print_line(decimal(static_cast<long long>(passed)) + u" passed, " +
             decimal(static_cast<long long>(failed)) + u" failed");

  if (junit.is_open()) {
    const std::string xml = junit_xml(reports);
    junit.write(xml.data(), static_cast<std::streamsize>(xml.size()));
    junit.close();
    if (junit.fail()) {
      cannot_write(*options.junit);
      return 2;
    }
  }
  return failed == 0 ? 0 : 1;
}
