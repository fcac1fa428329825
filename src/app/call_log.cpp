/*
 * Turns the calls into a module into UTF-8 text and collects it in one memory buffer, which goes
 * to the file in blocks. A call reaches it in steps, calling, returned and then answered where
 * there is a response, and each step takes the mutex, appends whole lines and lets added() decide
 * whether to write. A successful open also hooks the log to the terminal's wait for input and to
 * the process's final steps, through g_open_log; the destructor undoes both.
 */
#include "app/call_log.h"

#include <cerrno>
#include <cstring>

#include "app/trace.h"
#include "console/messages.h"
#include "console/terminal.h"
#include "encoding/encoding.h"
#include "guards/crash_report.h"
#include "sessions/session_file.h"
#include "text/text.h"
#include "text/utf8.h"

namespace {

constexpr std::size_t kBlock = 65536;
CallLog* g_open_log = nullptr;  // the one open, for the final step

constexpr char kSubstitute[] = "\xEF\xBF\xBD";  // U+FFFD, for a lone surrogate

void append_utf8(std::u16string_view text, std::string& out) {
  append_utf16_as_utf8(text.data(), text.size(), kSubstitute, out);
}

// Fills from the right and pads with zeros: 45 at width 3 gives '5', '4', '0', so "045". Digits
// beyond the width are dropped, and width must not exceed the 8 of the array.
void append_digits(unsigned value, int width, std::string& out) {
  char digits[8];
  for (int i = width - 1; i >= 0; --i, value /= 10) digits[i] = static_cast<char>('0' + value % 10);
  out.append(digits, width);
}

// "2026-12-14 19:25:39.123 ", local time: where a call begins.
void append_time_of_day(std::string& out) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const struct {
    unsigned value;
    int width;
    char after;
  } parts[] = {{now.wYear, 4, '-'},        {now.wMonth, 2, '-'},  {now.wDay, 2, ' '},
               {now.wHour, 2, ':'},        {now.wMinute, 2, ':'}, {now.wSecond, 2, '.'},
               {now.wMilliseconds, 3, ' '}};
  for (const auto& part : parts) {
    append_digits(part.value, part.width, out);
    out += part.after;
  }
}

// Bytes from 0x80 up fail whether char is signed (below 0x20) or unsigned (above 0x7E). Tab fails
// too; an empty line passes.
bool printable_ascii(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

// The lines of a request or response as the trace shows them, in UTF-8: most
// lines are printable ASCII, which is copied as it stands.
void append_lines(char mark, std::string_view bytes, Charset charset, std::string& out) {
  for_each_crlf_line(bytes, [&](std::string_view text, bool ended) {
    out += mark;
    out += ' ';
    if (printable_ascii(text)) {
      out.append(text);
    } else {
      append_utf8(visible_text(text, charset), out);
    }
    if (!ended) out += kNoLineEnd;
    out += '\n';
  });
}

}  // namespace

CallLog::~CallLog() {
  // A log that was never opened, or failed to open, registered no hooks and has nothing to undo.
  if (g_open_log != this) return;
  remove_final_step(write_out_now);
  terminal().before_waiting(nullptr);
  write_out();
  g_open_log = nullptr;
}

bool CallLog::open(const std::filesystem::path& path) {
  file_.reset(open_file(path, "ab"));
  path_ = path;
  if (!file_) return false;
  g_open_log = this;
  add_final_step(write_out_now);
  terminal().before_waiting([this] { write_out(); });
  return true;
}

void CallLog::calling(const ModuleCall& call, std::string_view bytes) {
  const std::lock_guard<std::mutex> lock(mutex_);
  append_time_of_day(buffer_);
  buffer_ += call.export_name;
  if (std::strcmp(call.export_name, "load") == 0) {
    buffer_ += ' ';
    // For load the bytes are a path in the file-name encoding, not request lines; the std::string
    // copy supplies the terminating NUL that a string_view does not promise.
    append_utf8(file_name_to_utf16(std::string(bytes).c_str()), buffer_);
    buffer_ += '\n';
  } else {
    buffer_ += '\n';
    append_lines('>', bytes, call.charset, buffer_);
  }
  added();
}

void CallLog::returned(const ModuleCall&, BOOL result, long long microseconds) {
  const std::lock_guard<std::mutex> lock(mutex_);
  append_utf8(u"= " + decimal(microseconds) + u" us, returned " + decimal(result) + u"\n", buffer_);
  added();
}

void CallLog::answered(const ShioriExchange& exchange) {
  const std::lock_guard<std::mutex> lock(mutex_);
  append_lines('<', exchange.response, exchange.response_charset, buffer_);
  append_utf8(trace_summary(exchange), buffer_);
  buffer_ += '\n';
  added();
}

void CallLog::note(std::u16string_view text) {
  const std::lock_guard<std::mutex> lock(mutex_);
  append_time_of_day(buffer_);
  append_utf8(text, buffer_);
  buffer_ += '\n';
  added();
}

void CallLog::added() {
  // Tested after a whole entry is in, so the buffer can pass kBlock by that entry's length.
  if (buffer_.size() >= kBlock) write_locked();
}

bool CallLog::write_out() {
  const std::lock_guard<std::mutex> lock(mutex_);
  write_locked();
  return !failed_;
}

void CallLog::write_out_now() {
  CallLog* log = g_open_log;
  // A crash inside the module leaves the lock free; a control event's
  // thread does not wait for the main one, which may be writing.
  if (log == nullptr || !log->mutex_.try_lock()) return;
  if (!log->failed_ && log->file_ && !log->buffer_.empty()) {
    std::fwrite(log->buffer_.data(), 1, log->buffer_.size(), log->file_.get());
    std::fflush(log->file_.get());
  }
  log->mutex_.unlock();
}

void CallLog::write_locked() {
  if (!failed_ && file_ && !buffer_.empty()) {
    // Cleared first so that a stale errno is not reported; if the failure sets none, EIO stands
    // in.
    errno = 0;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) != buffer_.size() ||
        std::fflush(file_.get()) != 0) {
      failed_ = true;
      const char* why = std::strerror(errno != 0 ? errno : EIO);
      tell_user(message(Message::log_not_written, {quoted_path(path_), console_text(why)}));
    }
  }
  // Emptied even after a failure, so a stopped log does not keep growing in memory.
  buffer_.clear();
}
