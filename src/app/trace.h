// The trace view: each exchange with the module shown as it crossed, beside
// the answers. Request lines start with "> ", response lines with "< ", and a
// line starting with "= " gives the time and the response's size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/shiori.h"

// `bytes` as text in `charset`; control characters and bytes that are no
// character there show as \xNN, one per byte.
std::u16string visible_text(std::string_view bytes, Charset charset);

// Calls `line(text, ended)` for each line of `bytes` as the trace splits
// them: one per CR LF, then what follows the last one, not `ended`, which
// shows with kNoLineEnd after it.
template <typename Line>
void for_each_crlf_line(std::string_view bytes, Line line) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string_view::npos) {
      line(bytes.substr(start), false);
      return;
    }
    line(bytes.substr(start, end - start), true);
    start = end + 2;
  }
}
inline constexpr char kNoLineEnd[] = " (no CR LF)";

// The lines that show one exchange, without line ends.
std::vector<std::u16string> trace_lines(const ShioriExchange& exchange);
// Its parts: the lines of a request (`direction` '>') or a response ('<'),
// one per CR LF, and the closing line with the time and size.
void append_trace_lines(char16_t direction, std::string_view bytes, Charset charset,
                        std::vector<std::u16string>& lines);
std::u16string trace_summary(const ShioriExchange& exchange);

// Starts or stops printing every exchange of `host`.
void set_trace(CShiori& host, bool on);
// Whether set_trace last turned it on.
bool trace_enabled();
