// The prompt's tokenizer: str_split then str_dq_fix, on a line of UTF-16 units
// (the input's bytes in pairs). The first byte chooses the delimiter: the
// prompt's own space most of the time, else one or two units from the input.
//
// Checked: str_split gives one more token than the delimiter occurs, no token
// holds the delimiter, and joining them gives the line back; str_dq_fix never
// grows the list and keeps every unit of the line that is no quote. A $'…'
// token read gives no longer text, and no CR, LF or zero that was not typed
// as it is; one refused names a part of itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/tokenizer.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

std::size_t occurrences(const std::u16string& text, const std::u16string& what) {
  std::size_t n = 0;
  for (std::size_t p = text.find(what); p != std::u16string::npos;
       p = text.find(what, p + what.size()))
    ++n;
  return n;
}

std::u16string join(const std::vector<std::u16string>& tokens, const std::u16string& sps) {
  std::u16string text;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0) text += sps;
    text += tokens[i];
  }
  return text;
}

std::size_t non_quotes(const std::u16string& text) {
  std::size_t n = 0;
  for (char16_t c : text) n += c != u'"';
  return n;
}

// The CR, LF and zero units of `text`, which an escape must not give.
std::size_t breaks(std::u16string_view text) {
  std::size_t n = 0;
  for (char16_t c : text) n += c == u'\r' || c == u'\n' || c == u'\0';
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  ++data;
  --size;
  std::u16string units;
  for (std::size_t i = 0; i + 1 < size; i += 2)
    units += static_cast<char16_t>(data[i] | data[i + 1] << 8);

  std::u16string sps = u" ";
  std::u16string line = units;
  const std::size_t wanted = choice % 4 == 1 ? 1 : choice % 4 == 2 ? 2 : 0;
  if (wanted > 0 && units.size() >= wanted) {
    sps = units.substr(0, wanted);
    line = units.substr(wanted);
  }

  std::vector<std::u16string> tokens{u"left over"};
  str_split(line, sps, tokens);
  check(tokens.size() == occurrences(line, sps) + 1, "one token more than delimiters");
  for (const auto& token : tokens)
    check(token.find(sps) == std::u16string::npos, "no token holds the delimiter");
  check(join(tokens, sps) == line, "the tokens join back into the line");

  const std::size_t split_count = tokens.size();
  str_dq_fix(tokens, sps);
  check(tokens.size() <= split_count, "str_dq_fix never grows the list");
  check(!tokens.empty(), "at least one token");
  // Only enclosing quotes are taken away, and a delimiter comes back only
  // between joined tokens: so the units that are no quote all stay.
  if (sps.find(u'"') == std::u16string::npos)
    check(non_quotes(join(tokens, sps)) == non_quotes(line), "only quotes are removed");
  for (const auto& token : tokens) {
    if (!is_escaped_token(token)) continue;
    std::u16string text;
    std::u16string_view at;
    if (unescape_token(token, text, at) == EscapeMistake::none) {
      check(text.size() + 3 <= token.size(), "escapes never lengthen the text");
      check(breaks(text) == breaks(token), "no escape gives CR, LF or a zero");
    } else {
      check(!at.empty() && at.data() >= token.data() &&
                at.data() + at.size() <= token.data() + token.size(),
            "the escape at fault is a part of the token");
    }
  }
  return 0;
}
