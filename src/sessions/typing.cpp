#include "sessions/typing.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "console/messages.h"
#include "console/terminal.h"
#include "guards/crash_report.h"
#include "platform/file_paths.h"
#include "sessions/session_file.h"
#include "sessions/stable.h"
#include "text/text.h"

namespace {

std::string errno_text() { return std::strerror(errno != 0 ? errno : EIO); }

// The record's place, for the ways out that skip finish().
const WritePlace* g_record_place = nullptr;
// While palvane waits at a prompt, the record's file and the prompt's line,
// made ready: a way out then ends the record with the prompt alone on its
// line, as the screen showed it. Taken by one side only: the way out, or
// the main thread once the line comes.
std::FILE* g_record_file = nullptr;
const std::string* g_waiting_line = nullptr;
std::atomic<bool> g_waiting{false};

// A write of bytes made ready and a rename: no allocation, no lock.
void put_record_in_place() {
  if (g_waiting.exchange(false)) {
    std::fwrite(g_waiting_line->data(), 1, g_waiting_line->size(), g_record_file);
    std::fflush(g_record_file);
  }
  if (g_record_place == nullptr) return;
  std::error_code ignored;
  replace_file(g_record_place->temporary, g_record_place->path, ignored);
}

// A typed line shows on a line of its own, so that the lines that follow
// stay where the session has them: an LF in it (only a session edited by
// hand holds one) shows as \x0a.
std::u16string shown_on_one_line(const std::u16string& line) {
  if (line.find(u'\n') == std::u16string::npos) return line;
  std::u16string shown;
  for (const char16_t c : line) {
    if (c == u'\n') {
      shown += u"\\x0a";
    } else {
      shown += c;
    }
  }
  return shown;
}

// A line as the record stores it, from standard output's bytes. A CR before
// the line end is the line end's, as a check reads output; what changes from
// run to run is kept as a pattern, so the record checks.
std::string record_line(std::string_view line, bool ended) {
  if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  return utf8_bytes(stable_line(printed_line(line))) + (ended ? "\n" : "");
}

}  // namespace

Typing::~Typing() {
  terminal().copy_output_to(nullptr);
  remove_final_step(put_record_in_place);
}

bool Typing::record_to(const std::filesystem::path& path) {
  // Named from here: the record takes its place after the current folder
  // changed (a recording's copy, a module that moves).
  std::error_code ignored;
  place_ = write_place(std::filesystem::absolute(path, ignored));
  const bool direct = place_.temporary.empty();
  record_.reset(direct ? open_file(place_.path, "wb") : open_renamable(place_.temporary));
  if (!record_) return false;
  record_path_ = path;
  g_record_file = record_.get();
  g_waiting_line = &waiting_line_;
  if (!direct) g_record_place = &place_;
  add_final_step(put_record_in_place);
  watch_output();
  return true;
}

bool Typing::finish() {
  if (!record_) return true;
  remove_final_step(put_record_in_place);
  g_record_place = nullptr;
  terminal().copy_output_to(nullptr);
  if (!unended_.empty()) write_record(unended_, false);
  errno = 0;
  if (std::fclose(record_.release()) != 0 && !record_failed_) record_failed(errno_text());
  if (place_.temporary.empty()) return !record_failed_;
  std::error_code error;
  if (!record_failed_ && !put_in_place(place_, error)) record_failed(error.message());
  if (record_failed_) std::filesystem::remove(place_.temporary, error);
  return !record_failed_;
}

void refuse_line(std::u16string& line, std::size_t longest) {
  std::u16string().swap(line);
  tell_user(message(Message::line_refused, {decimal(static_cast<long long>(longest >> 20))}));
}

void Typing::record_failed(const std::string& why) {
  record_failed_ = true;
  tell_user(message(Message::record_not_written, {quoted_path(record_path_), console_text(why)}));
}

bool Typing::replay(const std::filesystem::path& path) {
  SessionFormat format;
  std::size_t body = 0;
  if (!scan_session_file(path, format, body)) return false;
  const SessionEncoding encoding = format.encoding;
  replay_.emplace(
      FileLines(path, format, body),
      [encoding](std::string_view line) { return session_line(line, encoding); }, body);
  watch_output();
  return true;
}

bool Typing::next(std::u16string& line) {
  if (first_) {
    line = std::move(*first_);
    first_.reset();
    print_line(line);
    return true;
  }
  if (replay_) {
    const bool typed = replay_->next(lines_printed_, line);
    print_line(typed ? shown_on_one_line(line) : u"");
    return typed;
  }
  const bool waits = record_ && !record_failed_;
  if (waits) {
    waiting_line_ = record_line(unended_, true);
    g_waiting = true;
  }
  const Taken taken = terminal().read_line(line);
  if (taken == Taken::refused) refuse_line(line, kLongestLine);
  const bool typed = taken != Taken::end;
  // A way out that came meanwhile has ended the record at the prompt.
  if (waits && !g_waiting.exchange(false)) return typed;
  if (record_) record(typed ? line + u"\n" : u"\n");
  return typed;
}

bool Typing::ends_interrupted() const { return replay_ && replay_->ended_interrupted(); }

void Typing::watch_output() {
  terminal().copy_output_to([this](std::u16string_view text) { printed(text); });
}

void Typing::printed(std::u16string_view text) {
  lines_printed_ += static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n'));
  if (record_) record(text);
}

void Typing::module_printed(std::string_view bytes) {
  // A replay counts the module's lines too, to keep step with the file.
  lines_printed_ += static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  if (record_) record_bytes(bytes);
}

// As bytes, since the module's own bytes may share a line; in UTF-8, as a
// check's session prints it, so that no character the console lacks is lost.
void Typing::record(std::u16string_view text) { record_bytes(session_bytes(text)); }

// Text comes in pieces; a line is escaped as a whole, so it waits for its end.
void Typing::record_bytes(std::string_view bytes) {
  for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos;) {
    unended_ += bytes.substr(0, end);
    write_record(unended_, true);
    unended_.clear();
    bytes.remove_prefix(end + 1);
  }
  unended_ += bytes;
}

void Typing::write_record(std::string_view line, bool ended) {
  if (record_failed_) return;
  const std::string bytes = record_line(line, ended);
  // Line by line, so that a module that brings palvane down leaves the record
  // up to that point; a full disk shows at the flush.
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), record_.get()) == bytes.size() &&
      std::fflush(record_.get()) == 0)
    return;
  record_failed(errno_text());
}
