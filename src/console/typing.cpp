#include "console/typing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "check/stable.h"
#include "check/system.h"
#include "console/messages.h"
#include "console/session_file.h"
#include "console/terminal.h"

Typing::~Typing() { terminal().copy_output_to(nullptr); }

bool Typing::record_to(const std::filesystem::path& path) {
  record_.reset(open_file(path, "wb"));
  if (!record_) return false;
  record_path_ = path;
  watch_output();
  return true;
}

bool Typing::finish() {
  if (!record_) return true;
  terminal().copy_output_to(nullptr);
  if (!unended_.empty()) write_record(unended_, false);
  errno = 0;
  if (std::fclose(record_.release()) != 0 && !record_failed_) {
    record_failed_ = true;
    const int error = errno != 0 ? errno : EIO;
    explain(message(Message::record_not_written,
                    {quoted_path(record_path_), console_text(std::strerror(error))}));
  }
  return !record_failed_;
}

bool Typing::replay(const std::filesystem::path& path) {
  SessionFile session;
  if (!read_session_file(path, session)) return false;
  replay_.emplace(std::move(session.lines));
  watch_output();
  return true;
}

bool Typing::next(std::u16string& line) {
  if (replay_) {
    const bool typed = replay_->next(lines_printed_, line);
    print_line(typed ? line : u"");
    return typed;
  }
  const bool typed = terminal().read_line(line);
  if (record_) record(typed ? line + u"\n" : u"\n");
  return typed;
}

void Typing::watch_output() {
  terminal().copy_output_to([this](std::u16string_view text) { printed(text); });
}

void Typing::printed(std::u16string_view text) {
  lines_printed_ += static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n'));
  if (record_) record(text);
}

// Text comes in pieces; a line is escaped as a whole, so it waits for its end.
void Typing::record(std::u16string_view text) {
  for (std::size_t end; (end = text.find(u'\n')) != std::u16string_view::npos;) {
    unended_ += text.substr(0, end);
    write_record(unended_, true);
    unended_.clear();
    text.remove_prefix(end + 1);
  }
  unended_ += text;
}

void Typing::write_record(std::u16string_view line, bool ended) {
  if (record_failed_) return;
  // What changes from run to run is kept as a pattern, so the record checks.
  const std::string bytes = utf8_bytes(stable_line(output_line(line))) + (ended ? "\n" : "");
  // Line by line, so that a module that brings palvane down leaves the record
  // up to that point; a full disk shows at the flush.
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), record_.get()) == bytes.size() &&
      std::fflush(record_.get()) == 0)
    return;
  record_failed_ = true;
  const int error = errno != 0 ? errno : EIO;
  explain(message(Message::record_not_written,
                  {quoted_path(record_path_), console_text(std::strerror(error))}));
}
