// Splitting a typed line into tokens, with double quotes grouping a value
// that holds the delimiter, and reading the escapes of a $'…' token.
// Naming: str_split and str_dq_fix keep their established names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cuts `ws` at every `sps` into `vec` (emptied first); always at least one token.
void str_split(const std::u16string& ws, const std::u16string& sps,
               std::vector<std::u16string>& vec);
// The same, a long last token taking the line's storage, so that a long line
// is not held twice; otherwise `ws` is left as it was.
void str_split(std::u16string&& ws, const std::u16string& sps, std::vector<std::u16string>& vec);

// Joins back a run of tokens opened by a leading quote and closed by a trailing
// one, with `sps` between them, and strips the enclosing quotes.
void str_dq_fix(std::vector<std::u16string>& vec, std::u16string sps);
// The same, telling of each token whether its enclosing quotes were stripped
// (`quoted`, emptied first, ends as long as `vec`).
void str_dq_fix(std::vector<std::u16string>& vec, std::u16string sps, std::vector<bool>& quoted);

// A token written $'…' (at least "$''"): a Reference whose escapes
// unescape_token reads. A blank inside is written \x20, since the split
// comes first.
bool is_escaped_token(std::u16string_view token);

// What keeps a $'…' token from being sent.
enum class EscapeMistake {
  none,
  unknown,         // an escape other than \xHH, \uHHHH, \t, \\ and \'
  malformed,       // too few hex digits, \x beyond 7f, a lone surrogate, a ' not
                   // escaped, a \ at the end
  breaks_request,  // CR or LF would end a header line, a zero the request text
};

// The text of the $'…' token `token` into `text`. On a mistake, `at` is the
// escape at fault (a part of `token`).
EscapeMistake unescape_token(std::u16string_view token, std::u16string& text,
                             std::u16string_view& at);
