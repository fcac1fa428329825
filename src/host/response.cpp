// Response interpretation: the header parse, the rows that classify an answer
// into the fixed answers, the problems noted about it, and the Value decoded.
#include "host/response.h"

#include <algorithm>
#include <cstring>

#include "encoding/encoding.h"
#include "text/text.h"

namespace {

bool contains(std::string_view text, const char* what) {
  return text.find(what) != std::string_view::npos;
}

// "UTF-8" in any letter case: modules write "utf-8" as often as "UTF-8".
bool names_utf8(std::string_view value) {
  constexpr std::string_view kName = "utf-8";
  const auto same = [](char a, char b) { return ascii_lower(a) == b; };
  return std::search(value.begin(), value.end(), kName.begin(), kName.end(), same) != value.end();
}

// The named headers, the first of each name.
void keep_first(std::optional<std::string_view>& slot, std::string_view text) {
  if (!slot) slot = text;
}

// The response up to its first zero byte, read where the module left it.
std::string_view response_text(const char* bytes, long length) {
  if (length == 0) return {};
  const auto size = static_cast<std::size_t>(length);
  const void* nul = std::memchr(bytes, '\0', size);
  return {bytes,
          nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : size};
}

// RequestAnalyze's parse, into any map that takes two views: RequestAnalyze
// fills a map of strings, the exchange a map of views.
template <typename Map>
bool analyze(std::string_view text, Map& map) {
  const std::size_t first = text.find("\r\n");
  map.emplace("head", text.substr(0, first));
  if (first == std::string_view::npos) return false;

  std::size_t start = first + 2;
  for (;;) {
    const std::size_t colon = text.find(": ", start);
    if (colon == std::string_view::npos) return false;
    const std::size_t end = text.find("\r\n", colon + 2);
    if (end == std::string_view::npos) return false;
    map.emplace(text.substr(start, colon - start), text.substr(colon + 2, end - colon - 2));
    start = end + 2;
    // The closing empty line leaves two bytes; one or two stray bytes are ignored too.
    if (text.size() - start <= 2) return true;
  }
}

// The rows that classify an answer, in the order they are tried.
enum class Row { no_content_204, bad_request_400, no_value, no_charset, value };

Row classify(const HeaderViews& map) {
  if (map.head && contains(*map.head, "204 No Content")) return Row::no_content_204;
  if (map.head && contains(*map.head, "400 Bad Request")) return Row::bad_request_400;
  if (!map.value) return Row::no_value;
  return map.charset ? Row::value : Row::no_charset;
}

// The block is ours until freed, so the Value is ended in place with a zero
// byte and decoded without a copy; that byte is the CR after the Value, which
// no entry holds.
std::u16string text_of(Row row, ParsedResponse& response, Charset charset) {
  switch (row) {
    case Row::no_content_204:
      return std::u16string(kAnswer204);
    case Row::bad_request_400:
      return std::u16string(kAnswer400);
    case Row::no_value:
      return std::u16string(kAnswerNoContent);
    case Row::no_charset:
      return std::u16string(kAnswerErr);
    case Row::value:
      break;
  }
  const std::string_view value = *response.headers.value;
  char* text = response.block + (value.data() - response.block);
  text[value.size()] = '\0';
  return decode_or_throw(charset, text);
}

// What line_fault would find no fault in, told from the parse alone: a
// status line, every line after it a header, and the empty line last. A
// line without ": " would have been taken into the next header's name.
bool well_formed(const ParsedResponse& response) {
  const std::string_view text = response.text;
  if (!response.closed || text.substr(0, 7) != "SHIORI/" || text.size() < 4 ||
      text.substr(text.size() - 4) != "\r\n\r\n")
    return false;
  for (std::size_t i = 1; i < response.headers.entries.size(); ++i) {
    if (response.headers.entries[i].first.find("\r\n") != std::string_view::npos) return false;
  }
  return true;
}

// The first fault in the answer's lines, and the line it is in.
AnswerProblem line_fault(std::string_view text, std::string_view& line) {
  const auto line_at = [text](std::size_t from) {
    return text.substr(from, text.find("\r\n", from) - from);
  };
  line = line_at(0);
  if (text.empty()) return AnswerProblem::empty;
  if (text.substr(0, 7) != "SHIORI/") return AnswerProblem::no_status_line;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (end == std::string_view::npos) return AnswerProblem::no_crlf;
    if (start > 0 && line.find(": ") == std::string_view::npos) {
      if (!line.empty()) return AnswerProblem::header_without_colon;
      if (end + 2 == text.size()) return AnswerProblem::none;
      line = line_at(end + 2);
      return AnswerProblem::after_end;
    }
    start = end + 2;
    if (start == text.size()) return AnswerProblem::no_empty_line;
  }
}

// The status code of a "SHIORI/3.0 200 OK" line; 0 when there is none.
int status_code(std::string_view head) {
  const std::size_t space = head.find(' ');
  if (space == std::string_view::npos || head.size() - space < 4) return 0;
  int code = 0;
  for (std::size_t i = space + 1; i < space + 4; ++i) {
    if (head[i] < '0' || head[i] > '9') return 0;
    code = code * 10 + (head[i] - '0');
  }
  return code;
}

std::string copy_of(const std::optional<std::string_view>& header) {
  return header ? std::string(*header) : std::string();
}

// A status other than the three plain ones, or an error the module reports
// with it; else a Charset that names neither encoding.
void note_headers(const HeaderViews& map, AnswerNote& note) {
  const int code = status_code(*map.head);
  if ((code != 200 && code != 204 && code != 400) || map.error_level || map.error_description) {
    note.problem = AnswerProblem::status;
    note.text = *map.head;
    note.error_level = copy_of(map.error_level);
    note.error_description = copy_of(map.error_description);
  } else if (map.charset && !equals_ignoring_case(*map.charset, "Shift_JIS") &&
             !equals_ignoring_case(*map.charset, "UTF-8")) {
    note.problem = AnswerProblem::unknown_charset;
    note.text = *map.charset;
  }
}

// What, if anything, was not a plain success in a readable answer.
AnswerNote note_on(const ParsedResponse& response, Row row, Charset charset) {
  AnswerNote note;
  note.charset = charset;
  std::string_view line;
  if (response.text.size() < response.whole.size()) {
    note.problem = AnswerProblem::zero_byte;
    note.length = static_cast<long>(response.text.size());
  } else if (!well_formed(response) &&
             (note.problem = line_fault(response.text, line)) != AnswerProblem::none) {
    note.text = line;
  } else if (row == Row::no_charset) {
    note.problem = AnswerProblem::value_without_charset;
    for (const auto& [name, value] : response.headers.entries) {
      if (equals_ignoring_case(name, "Charset")) note.text = name;
    }
  } else {
    note_headers(response.headers, note);
  }
  return note;
}

}  // namespace

void HeaderViews::emplace(std::string_view name, std::string_view text) {
  entries.emplace_back(name, text);
  if (name == "head") {
    keep_first(head, text);
  } else if (name == "Value") {
    keep_first(value, text);
  } else if (name == "Charset") {
    keep_first(charset, text);
  } else if (name == "ErrorLevel") {
    keep_first(error_level, text);
  } else if (name == "ErrorDescription") {
    keep_first(error_description, text);
  }
}

ParsedResponse parse_response(void* block, long size) {
  char* bytes = static_cast<char*>(block);
  ParsedResponse response{bytes, {bytes, static_cast<std::size_t>(size)}, {}, {}};
  response.text = response_text(bytes, size);
  response.headers.entries.reserve(8);
  response.closed = analyze(response.text, response.headers);
  return response;
}

Charset charset_of(const ParsedResponse& response) {
  const auto& label = response.headers.charset;
  return label && names_utf8(*label) ? Charset::utf8 : Charset::shift_jis;
}

Charset charset_named(std::string_view text) {
  HeaderViews headers;
  analyze(text, headers);
  return headers.charset && names_utf8(*headers.charset) ? Charset::utf8 : Charset::shift_jis;
}

Answer interpret(ParsedResponse& response, Charset charset) {
  const Row row = classify(response.headers);
  AnswerNote note = note_on(response, row, charset);
  // ASCII is itself in both charsets: a large one is kept as it came.
  const std::string_view value = row == Row::value ? *response.headers.value : std::string_view();
  if (value.size() >= kLargeAsciiValue &&
      plain_ascii_run(value.data(), value.size()) == value.size())
    return {std::u16string(), std::move(note), true, value, nullptr};
  return {text_of(row, response, charset), std::move(note), row == Row::value, {}, nullptr};
}

Answer unreadable_answer(bool null_block, long size) {
  Answer answer;
  answer.text = kAnswerErr;
  answer.note.problem = null_block ? AnswerProblem::no_block : AnswerProblem::negative_length;
  answer.note.length = size;
  return answer;
}

Answer out_of_memory_answer() {
  Answer answer;
  answer.text = kAnswerErr;
  answer.note.problem = AnswerProblem::out_of_memory;
  return answer;
}

bool analyze_headers(const std::string& text, std::map<std::string, std::string>& map) {
  return analyze(text, map);
}
