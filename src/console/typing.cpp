#include "console/typing.h"

#include <algorithm>

#include "check/system.h"
#include "console/session_file.h"
#include "console/terminal.h"

Typing::~Typing() { terminal().copy_output_to(nullptr); }

bool Typing::record_to(const std::filesystem::path& path) {
  record_.reset(open_file(path, "wb"));
  if (!record_) return false;
  watch_output();
  return true;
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
  if (record_) write_record(typed ? line + u"\n" : u"\n");
  return typed;
}

void Typing::watch_output() {
  terminal().copy_output_to([this](std::u16string_view text) { printed(text); });
}

void Typing::printed(std::u16string_view text) {
  lines_printed_ += static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n'));
  if (record_) write_record(text);
}

void Typing::write_record(std::u16string_view text) {
  const std::string bytes = console_bytes(text);
  std::fwrite(bytes.data(), 1, bytes.size(), record_.get());
  // Line by line, so that a module that brings palvane down leaves the record
  // up to that point.
  if (text.find(u'\n') != std::u16string_view::npos) std::fflush(record_.get());
}
