// Reading a module's response: the header parse, the fixed answers, what was
// not a plain success, and the Value decoded. For the host's own files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/answer.h"

// The exchange's headers: views into the response block, which stays until
// the answer is made, so no header is copied. The first of a name counts, as
// in RequestAnalyze's map; those an answer is read by are kept aside as the
// parse finds them, so that none is searched for.
struct HeaderViews {
  std::vector<std::pair<std::string_view, std::string_view>> entries;
  std::optional<std::string_view> head, value, charset, error_level, error_description;
  void emplace(std::string_view name, std::string_view text);
};

// A readable response, parsed where it lies: a large answer is not copied
// before it is decoded.
struct ParsedResponse {
  char* block;             // the response block, the host's until it frees it
  std::string_view whole;  // every byte reported, zero bytes included
  std::string_view text;   // up to the first zero byte
  HeaderViews headers;
  bool closed = false;  // the parse reached the closing empty line
};

// RequestAnalyze's parse: the header lines of `text` into `map`, the status
// line as "head"; false when the text is not closed as a response is.
bool analyze_headers(const std::string& text, std::map<std::string, std::string>& map);

// The `size` bytes at `block`, which the module handed back readable.
ParsedResponse parse_response(void* block, long size);

// UTF-8 when the response's Charset says so, Shift_JIS otherwise.
Charset charset_of(const ParsedResponse& response);
// The same for a request's text, by its own Charset line.
Charset charset_named(std::string_view text);

// The answer to a readable response, its Value decoded in `charset`. The
// Value is ended in place in the block; memory running out for it throws
// std::bad_alloc.
// A large ASCII Value stays in the response block (Answer::ascii views it):
// the caller hands the block to Answer::block.
Answer interpret(ParsedResponse& response, Charset charset);

// "err" for a response that cannot be read: no block, or a negative length.
Answer unreadable_answer(bool null_block, long size);

// "err", noted as out of memory.
Answer out_of_memory_answer();
