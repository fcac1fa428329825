#include "app/explain.h"

#include <algorithm>
#include <vector>

#include "app/trace.h"
#include "console/messages.h"
#include "encoding/encoding.h"
#include "platform/platform.h"
#include "text/text.h"

namespace {

constexpr std::size_t kShownLine = 80;  // characters of a quoted line of the answer

// File names, paths and the loader's words are in the file system's encoding.
std::u16string wide(const std::string& bytes) { return quoted_name(bytes); }

Message load_message(LoadProblem problem) {
  switch (problem) {
    case LoadProblem::no_folder:
      return Message::load_no_folder;
    case LoadProblem::not_found:
      return Message::load_not_found;
    case LoadProblem::unreadable:
      return Message::load_unreadable;
    case LoadProblem::not_a_library:
      return Message::load_not_a_library;
    case LoadProblem::wrong_machine:
      return Message::load_wrong_machine;
    case LoadProblem::missing_library:
      return Message::load_missing_library;
    case LoadProblem::folder_not_in_code_page:
      return Message::load_folder_not_in_code_page;
    case LoadProblem::missing_export:
      return Message::load_missing_export;
    case LoadProblem::no_memory:
      return Message::load_no_memory;
    case LoadProblem::none:  // not asked for; the system's words serve
    case LoadProblem::refused:
      break;
  }
  // No default: a new problem is a warning here until it has its message.
  return Message::load_refused;
}

// A Windows module name where this system loads another kind: the name to try instead.
bool other_system_name(const std::string& name, LoadProblem problem, std::string& instead) {
  constexpr std::string_view kWindowsSuffix = ".dll";
  // Gives no hint where modules themselves end in ".dll". The suffix check also keeps the
  // subtraction below from wrapping.
  if (std::string_view(kModuleSuffix) == kWindowsSuffix ||
      !ends_with_ignoring_case(name, kWindowsSuffix))
    return false;
  // Only these three problems get the hint; for others, such as a missing export, `instead` stays
  // untouched.
  if (problem != LoadProblem::not_found && problem != LoadProblem::not_a_library &&
      problem != LoadProblem::wrong_machine)
    return false;
  // With a kModuleSuffix of ".so", "Shiori.DLL" gives "Shiori.so": the stem keeps its letter case.
  instead = name.substr(0, name.size() - kWindowsSuffix.size()) + kModuleSuffix;
  return true;
}

// A line of the answer as the user can read it: control characters shown as
// \xNN, and a long one cut.
std::u16string shown(const std::string& bytes, Charset charset) {
  // Cutting to 320 bytes first bounds the work on a huge answer. At up to four bytes a character,
  // 80 whole characters still fit before the cut.
  std::u16string text = visible_text(bytes.substr(0, kShownLine * 4), charset);
  // Measured after control characters are written out, so one shown as \x01 takes four of the 80
  // places. The dots come on top: 200 plain letters end as 83 characters.
  if (text.size() > kShownLine) text = text.substr(0, kShownLine) + u"...";
  return text;
}

// ErrorLevel and ErrorDescription may hold several entries, separated by the
// byte 1; each is shown whole, for the module's own words are the point.
constexpr char kEntrySeparator = '\x01';

std::vector<std::string_view> entries(std::string_view header) {
  std::vector<std::string_view> parts;
  if (header.empty()) return parts;
  for (;;) {
    const std::size_t end = header.find(kEntrySeparator);
    parts.push_back(header.substr(0, end));
    if (end == std::string_view::npos) break;
    header.remove_prefix(end + 1);
  }
  return parts;
}

std::u16string status_extras(const AnswerNote& note) {
  std::u16string extras;
  if (!note.error_level.empty())
    extras += u"; ErrorLevel: " + visible_text(note.error_level, note.charset);
  if (!note.error_description.empty())
    extras += u"; ErrorDescription: " + visible_text(note.error_description, note.charset);
  return extras;
}

bool several_entries(const AnswerNote& note) {
  return note.error_level.find(kEntrySeparator) != std::string::npos ||
         note.error_description.find(kEntrySeparator) != std::string::npos;
}

// A line for the status, then one for each entry with the level at its
// place; where one header has fewer entries, the line says which is missing.
std::vector<std::u16string> status_lines(const AnswerNote& note, std::u16string_view id,
                                         std::u16string_view status) {
  if (!several_entries(note))
    return {message(Message::answer_status, {id, status, status_extras(note)})};
  const std::vector<std::string_view> levels = entries(note.error_level);
  const std::vector<std::string_view> texts = entries(note.error_description);
  const std::size_t count = std::max(levels.size(), texts.size());
  std::vector<std::u16string> lines(1);
  for (std::size_t i = 0; i < count; ++i) {
    const std::u16string level = i < levels.size() ? visible_text(levels[i], note.charset) : u"";
    const std::u16string text = i < texts.size() ? visible_text(texts[i], note.charset) : u"";
    if (level.empty() && text.empty()) {
      continue;  // a separator at the end, or two in a row
    } else if (level.empty()) {
      lines.push_back(message(Message::answer_error_no_level, {id, text}));
    } else if (i >= texts.size()) {
      lines.push_back(message(Message::answer_error_no_description, {id, level}));
    } else {
      lines.push_back(message(Message::answer_error_entry, {id, level, text}));
    }
  }
  lines[0] = message(Message::answer_error_entries, {id, status, decimal(lines.size() - 1)});
  return lines;
}

}  // namespace

std::u16string load_failure_text(const LoadFailure& failure, const std::string& path,
                                 const std::string& name) {
  // Every load problem gets the same three values in this order, so a message added for a new one
  // must number its places to match.
  std::u16string text = message(load_message(failure.problem),
                                {wide(path), wide(failure.detail), widen(module_build())});
  std::string instead;
  // Judged by the name the user gave, not the full path, so the suggestion can be typed back as it
  // is.
  if (other_system_name(name, failure.problem, instead))
    text += message(Message::windows_name_hint, {wide(instead)});
  return text;
}

namespace {

// The line for an answer to `id` that was not a plain success; empty for one that was.
std::u16string answer_text(const AnswerNote& note, std::u16string_view id) {
  if (note.problem == AnswerProblem::none) return {};
  const std::u16string line = shown(note.text, note.charset);
  const std::u16string length = decimal(note.length);
  switch (note.problem) {
    case AnswerProblem::none:
      break;
    case AnswerProblem::empty:
      return message(Message::answer_empty, {id});
    case AnswerProblem::no_block:
      return message(Message::answer_no_block, {id, length});
    case AnswerProblem::negative_length:
      return message(Message::answer_negative_length, {id, length});
    case AnswerProblem::zero_byte:
      return message(Message::answer_zero_byte, {id, length});
    case AnswerProblem::no_status_line:
      return message(Message::answer_no_status_line, {id, line});
    case AnswerProblem::no_crlf:
      return message(Message::answer_no_crlf, {id, line});
    case AnswerProblem::header_without_colon:
      return message(Message::answer_header_without_colon, {id, line});
    case AnswerProblem::no_empty_line:
      return message(Message::answer_no_empty_line, {id});
    case AnswerProblem::after_end:
      return message(Message::answer_after_end, {id, line});
    case AnswerProblem::value_without_charset:
      if (!note.text.empty()) return message(Message::answer_charset_case, {id, line});
      return message(Message::answer_value_without_charset, {id});
    case AnswerProblem::status:
      break;  // status_lines
    case AnswerProblem::unknown_charset:
      return message(Message::answer_unknown_charset, {id, line, charset_name(note.charset)});
    case AnswerProblem::out_of_memory:
      return message(Message::answer_out_of_memory, {id});
  }
  return {};
}

}  // namespace

// A failure is told whether or not tracing is on; a successful load is described only while
// tracing.
void explain_load(const LoadReport& report, const std::string& path, const std::string& name) {
  if (report.failure.problem != LoadProblem::none) {
    tell_user(load_failure_text(report.failure, path, name));
  } else if (trace_enabled()) {
    // The directory's size is in bytes, so a two-byte character counts as 2.
    tell_user(message(Message::trace_load,
                      {wide(path), wide(report.directory), decimal(report.directory.size()),
                       report.load_result ? u"TRUE" : u"FALSE"}));
  }
}

// A module that returned false still counts as loaded, so this is told apart from a failure, which
// explain_load has already reported.
void explain_load_result(const LoadReport& report, const std::string& name) {
  if (report.failure.problem == LoadProblem::none && !report.load_result)
    tell_user(message(Message::load_returned_false, {wide(name)}));
}

void explain_answer(const AnswerNote& note, std::u16string_view id) {
  if (note.problem == AnswerProblem::status) {
    for (const std::u16string& line : status_lines(note, id, shown(note.text, note.charset)))
      tell_user(line);
    return;
  }
  const std::u16string text = answer_text(note, id);
  if (!text.empty()) tell_user(text);
}

// Empty means the header was accepted; header_command tells the user only when there is text.
std::u16string header_refusal(HeaderProblem problem, std::u16string_view name) {
  switch (problem) {
    case HeaderProblem::none:
      break;
    case HeaderProblem::reserved:
      return message(Message::header_reserved, {name});
    case HeaderProblem::bad_name:
      return message(Message::header_bad_name, {name});
    case HeaderProblem::bad_value:
      return message(Message::header_bad_value, {name});
  }
  return {};
}
