// palvane's own words to its user: explanations, hints and warnings, each one
// line on standard error, and the usage, in Japanese where the user's
// language is Japanese and in English otherwise. Standard output carries only
// the usage, for --help.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum class Message {
  // A failed load: {0} the path tried, {1} the detail.
  load_no_folder,
  load_not_found,
  load_unreadable,
  load_not_a_library,
  load_wrong_machine,  // {2}: what this palvane needs
  load_missing_library,
  load_folder_not_in_code_page,
  load_refused,
  load_missing_export,
  load_no_memory,
  windows_name_hint,    // follows a load message: {0} the name to try
  load_returned_false,  // {0} the module's name
  identity_all_empty,   // no identity question had an answer
  trace_load,           // {0} path, {1} directory, {2} its length, {3} what load returned
  // An answer that is not a plain success: {0} the request's ID.
  answer_empty,
  answer_no_block,  // {1} the length the module reported
  answer_negative_length,
  answer_zero_byte,       // {1} where the zero byte is
  answer_no_status_line,  // {1} the line
  answer_no_crlf,
  answer_header_without_colon,
  answer_no_empty_line,
  answer_after_end,
  answer_value_without_charset,
  answer_charset_case,     // {1} the header that is Charset in another letter case
  answer_status,           // {1} the status line, {2} ErrorLevel and ErrorDescription when sent
  answer_unknown_charset,  // {1} the Charset, {2} what it was read as
  // ErrorLevel and ErrorDescription holding several entries: after the
  // status line's ({2} how many), each entry: {1} its level, {2} its text.
  answer_error_entries,
  answer_error_entry,
  answer_error_no_level,        // {1} the text
  answer_error_no_description,  // {1} the level
  // The prompt.
  unknown_command,       // {0} the word
  unknown_command_near,  // {0} the word, {1} the command it is close to
  leading_blank,
  wrong_separator,  // {0} the word
  line_breaks_request,
  usage_load,
  usage_get,
  usage_notify,
  trace_on,
  trace_off,
  usage_watch,
  watch_on,  // {0} the folder
  watch_off,
  watch_changed,       // {0} the file, from the folder
  watch_changed_more,  // {0} the first file, {1} how many others
  watch_too_many,      // {0} the folder, {1} the most entries watched
  line_refused,        // {0} the longest line taken, in MiB
  two_blanks,          // {0} the command: its word is empty
  // The charset requests start in.
  charset_unknown,  // {0} "charset" or "--charset", {1} the name given
  usage_charset,
  charset_missing,  // --charset last, without its name
  charset_set,      // {0} the charset
  charset_now,      // {0} the current charset, {1} the one requests start in
  descriptor_utf8,  // descript.txt names UTF-8 and none was chosen
  // Request headers and requests sent whole: {0} the header's name.
  usage_send,
  header_reserved,
  header_bad_name,
  header_bad_value,
  option_header_form,  // --header without "NAME: VALUE"
  // The command line.
  usage,                // the whole usage text, for --help and after an unknown option
  unknown_option,       // {0} the option
  option_needs_file,    // {0} the option
  option_needs_number,  // {0} the option, {1} the largest number it takes
  option_needs_shard,
  check_two_modules,
  check_no_files,
  check_options_alone,  // --update, --in-place or --junit without --check
  check_limits_alone,   // --timeout, -j, --keep or --shard without --check
  jobs_in_place,
  check_with_record,  // with --record or --replay
  check_with_log,
  check_with_watch,
  // Calls into the module: {0} the export, {1} during_request or nothing.
  during_request,  // {0} the ID
  crashed,         // the cause follows it
  ended_process,   // the exit status follows it where it is known
  slow_call,       // {2} seconds
  // Exit-time code: releasing the library, or the process ending.
  crashed_releasing,  // the cause follows it
  ended_releasing,
  slow_release,          // {0} seconds
  crashed_at_exit,       // the cause follows it
  module_stayed,         // {0} the module's path
  restarting,            // {0} the module's path
  restart_by_hand,       // {0} the module's path
  answer_out_of_memory,  // {0} the request's ID
  // Session files: {0} the file.
  cannot_read,
  cannot_write,
  session_not_written,    // {0} the file, {1} why
  record_not_written,     // {0} the file, {1} why
  log_not_written,        // {0} the file, {1} why
  session_line_too_long,  // {0} the file
  session_not_a_session,  // {0} the file, which --update leaves as it is
  link_left_out,          // {0} the link, which a scratch copy leaves out
  check_module_outside,   // {0} the module as given
  record_link_left_out,   // {0} the link, which the copy to record in leaves out
  record_in_copy,         // {0} the copy's folder
  // The ways out.
  ending_waiting,  // {0} seconds
  ending_not_unloaded,
  ending_at_once,
  ending_waiting_unload,  // {0} seconds
  ending_unload_unfinished,
  output_gone,
  // Checking sessions: {0} the session file.
  check_timed_out,          // {1} seconds
  check_timed_out_in_call,  // {1} seconds, {2} the export, {3} during_request or nothing
  check_crashed,            // {1} the exception code
  check_signalled,          // {1} the signal's number
  check_ended_status,       // {1} the exit status
  check_kept,               // {1} the folder kept
  check_errors_of,          // what its palvane wrote on standard error follows
  check_first_difference,   // {0} the line, {1} its diff line (a report's one-line message)
  check_interrupted,        // {0} how many sessions did not run
  check_pattern_syntax,     // {1} the line
  check_pattern_too_long,   // {1} the line, {2} the longest pattern
  check_pattern_too_deep,   // {1} the line, {2} the deepest nesting
  check_updated,            // rewritten by --update
  // Checking sessions: what stops a check, or a run, before it starts.
  check_no_session_in,        // {0} the folder given
  check_no_temporary_folder,  // {0} why
  check_cannot_copy,          // {0} why
  check_cannot_start,
  // $'…' References, source and repeat.
  escape_unknown,         // {0} the escape, {1} the token
  escape_malformed,       // {0} the escape, {1} the token
  escape_breaks_request,  // {0} the escape, {1} the token
  escape_unclosed,        // {0} the token, sent as written
  usage_source,
  source_too_deep,  // {0} the file, {1} the deepest nesting
  usage_repeat,
  repeat_count,       // {0} what was given, {1} the most
  repeat_no_answers,  // {0} how many runs
  repeat_answers,     // {0} how many, {1} how many distinct
  repeat_frequent,    // {0} how many, {1} the answer
  repeat_times,       // {0} the slowest in microseconds, {1} which answer, {2} the median
  // The view of a talk, choose and follow.
  view_on,
  view_off,
  usage_view,
  follow_on,
  follow_off,
  usage_follow,
  usage_choose,
  choose_nothing,  // {0} the number given: the last talk offers no choice
  choose_not_one,  // {0} the number given, {1} how many the last talk offers
  choose_sends,    // {0} the number, {1} what is sent
  choose_plays,    // {0} the number, {1} the script
  follow_sends,    // {0} the tag, {1} what is sent
  follow_translated,
  follow_too_deep,  // {0} the tag, {1} what is not sent, {2} the deepest level
  follow_too_many,  // {0} how many were not sent, {1} the most that follow a line
  view_raises,      // {0} the event and its references
  view_notifies,    // {0} the event and its references
  view_embeds,      // {0} the event and its references
  view_quits,
  view_click,
  view_cleared,
  view_broken,  // {0} the script as written
  count_
};

// The message in the user's language, with {0}, {1}, ... replaced by `args`,
// whose control characters show as \xNN: a quoted text cannot move the
// cursor or hide what it holds.
std::u16string message(Message id, std::initializer_list<std::u16string_view> args = {});
std::u16string message_in(bool japanese, Message id,
                          std::initializer_list<std::u16string_view> args = {});

// A file name's bytes as a message quotes them: decoded as the file system
// names files, control characters and bytes that are no character there
// shown as \xNN.
std::u16string quoted_name(const std::string& bytes);

// Writes `text` as one line on standard error; lines from several threads
// (the prompt, the call watcher, control events) do not mix.
void tell_user(std::u16string_view text);
