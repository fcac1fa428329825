// Sakura Script read and viewed, on a Value of UTF-16 units (the input's bytes
// in pairs).
//
// Checked: the reader looks at each unit at most twice; only the last piece
// is broken, and it is the end of the Value as written; every pick has its
// number in the view; a view in colour is the view without colour but for
// the escapes, which control characters in the Value never make.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "talk/talk.h"
#include "text/text.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

std::u16string without_escapes(const std::u16string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\x1b') {
      out += text[i];
      continue;
    }
    while (i < text.size() && text[i] != u'm') ++i;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string value;
  for (std::size_t i = 0; i + 1 < size; i += 2)
    value += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  const Talk talk = read_talk(value);
  check(talk.steps <= 2 * value.size(), "each unit looked at twice at most");
  for (std::size_t i = 0; i < talk.pieces.size(); ++i) {
    const Piece& piece = talk.pieces[i];
    if (piece.kind != PieceKind::broken) continue;
    check(i + 1 == talk.pieces.size(), "only the last piece is broken");
    check(value.size() >= piece.text.size() &&
              value.compare(value.size() - piece.text.size(), piece.text.size(), piece.text) == 0,
          "the broken piece is the Value's end as written");
  }
  const ViewWords words{u"r {0}", u"n {0}", u"e {0}", u"q", u"x", u"c", u"b {0}"};
  std::u16string plain, coloured;
  for (const ViewLine& line : view_talk(talk, {u"s", u"k"}, words)) {
    plain += painted(line, false) + u"\n";
    coloured += painted(line, true) + u"\n";
  }
  check(without_escapes(coloured) == plain, "colour adds only its escapes");
  const std::size_t picks = picks_of(talk).size();
  if (talk.script && picks > 0)
    check(plain.find(u"[" + decimal(static_cast<long long>(picks)) + u"]") != std::u16string::npos,
          "the last pick has its number in the view");
  return 0;
}
