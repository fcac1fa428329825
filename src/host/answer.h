// What a request answered: the text a command prints, and what was not a
// plain success in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "encoding/encoding.h"

// The fixed answers of request(); any other answer is the decoded Value.
inline constexpr std::u16string_view kAnswerErr = u"err";               // no usable answer
inline constexpr std::u16string_view kAnswerNoContent = u"No Content";  // success, no Value
inline constexpr std::u16string_view kAnswer204 = u"204 No Content";
inline constexpr std::u16string_view kAnswer400 = u"400 Bad Request";

// What was not a plain success in an answer, for the console to explain;
// one thing, the first found in this order.
enum class AnswerProblem {
  none,
  empty,                  // nothing at all came back
  no_block,               // err: request returned no block; `length` as reported
  negative_length,        // err: `length` below zero
  zero_byte,              // a zero byte at `length` ended the answer early
  no_status_line,         // `text`: the first line, which is no "SHIORI/..." line
  no_crlf,                // `text`: the line left without CR LF
  header_without_colon,   // `text`: that line
  no_empty_line,          // the headers are not closed by an empty line
  after_end,              // `text`: the first line after the empty line, which is ignored
  value_without_charset,  // err; `text`: a header that is Charset in another letter case
  status,                 // `text`: the status line; with ErrorLevel, ErrorDescription if sent
  unknown_charset,        // `text`: the Charset, read as `charset`
  out_of_memory,          // err: no memory for the request or the answer
};
struct AnswerNote {
  AnswerProblem problem = AnswerProblem::none;
  std::string text;  // bytes of the answer, in `charset`
  std::string error_level;
  std::string error_description;
  long length = 0;
  Charset charset = Charset::shift_jis;
};

// What one request answered, with what was not a plain success in it.
struct Answer {
  std::u16string text;  // the decoded Value, or one of the fixed answers
  AnswerNote note;
  bool has_value = false;  // `text` is a Value, even one that reads like a fixed answer
  // A large Value that is all ASCII is left where it came, in the module's
  // response block, `text` then empty: it is not held a second time at twice
  // the size. `block` keeps the bytes that `ascii` views.
  std::string_view ascii;
  std::shared_ptr<void> block;
};

// A Value this long or longer, all ASCII, is kept in Answer::ascii.
inline constexpr std::size_t kLargeAsciiValue = 65536;

// The answer's text, whichever way it is kept.
inline std::u16string answer_text(const Answer& answer) {
  if (answer.ascii.empty()) return answer.text;
  return std::u16string(answer.ascii.begin(), answer.ascii.end());
}
