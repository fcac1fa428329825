#include "app/call_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/trace.h"
#include "console/messages.h"
#include "console/terminal.h"
#include "encoding/encoding.h"
#include "sessions/session_file.h"
#include "text/text.h"
#include "text/utf8.h"

namespace {

// "2026-12-14 19:25:39.123 ", local time: where a call begins.
std::u16string time_of_day() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u ", unsigned{now.wYear},
                unsigned{now.wMonth}, unsigned{now.wDay}, unsigned{now.wHour},
                unsigned{now.wMinute}, unsigned{now.wSecond}, unsigned{now.wMilliseconds});
  return widen(text);
}

}  // namespace

bool CallLog::open(const std::filesystem::path& path) {
  file_.reset(open_file(path, "ab"));
  path_ = path;
  return file_ != nullptr;
}

void CallLog::calling(const ModuleCall& call, std::string_view bytes) {
  std::vector<std::u16string> lines{time_of_day() + widen(call.export_name)};
  if (std::strcmp(call.export_name, "load") == 0) {
    lines.front() += u' ' + file_name_to_utf16(std::string(bytes).c_str());
  } else if (!bytes.empty()) {
    append_trace_lines(u'>', bytes, call.charset, lines);
  }
  write(lines);
}

void CallLog::returned(const ModuleCall&, BOOL result, long long microseconds) {
  write({u"= " + decimal(microseconds) + u" us, returned " + decimal(result)});
}

void CallLog::answered(const ShioriExchange& exchange) {
  std::vector<std::u16string> lines;
  append_trace_lines(u'<', exchange.response, exchange.response_charset, lines);
  lines.push_back(trace_summary(exchange));
  write(lines);
}

void CallLog::write(const std::vector<std::u16string>& lines) {
  if (failed_ || !file_) return;
  buffer_.clear();
  for (const std::u16string& line : lines) {
    append_utf16_as_utf8(line.data(), line.size(), "\xEF\xBF\xBD", buffer_);
    buffer_ += '\n';
  }
  errno = 0;
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) == buffer_.size() &&
      std::fflush(file_.get()) == 0)
    return;
  failed_ = true;
  tell_user(message(Message::log_not_written,
                    {quoted_path(path_), console_text(std::strerror(errno != 0 ? errno : EIO))}));
}
