// Splitting a typed line into tokens, with double quotes grouping a value
// that holds the delimiter.
// Naming: str_split and str_dq_fix keep their established names.
#pragma once

#include <string>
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
