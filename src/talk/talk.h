// A Value's Sakura Script read as a reader needs it: who says what, with which
// face, and which choices and events follow. Text in, pieces and lines out;
// nothing here reads or writes anywhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class PieceKind {
  text,         // `text` to show, \\ and \% read
  scope,        // `number`: the character who speaks from here on
  surface,      // `text`: the surface as the tag writes it
  line_break,   // \n, \n[half], \n[NN]
  click,        // \x: waits for a click; the talk goes on in \0
  clear,        // \c
  quit,         // \-: the ghost ends
  choice,       // \q: `args` the label, the ID, then the ID's arguments
  range_start,  // \__q[ID,…] or (`anchor`) \_a[ID,…]: `args` the ID and its arguments
  range_end,    // the \__q or (`anchor`) \_a that closes it
  event,        // \![raise|notify|embed,…]: `text` the verb, `args` the event and its references
  other,        // any other tag, `text` as written
  broken,       // `text` as written: an unclosed [ and all after it, or a lone backslash
};

struct Piece {
  PieceKind kind = PieceKind::text;
  std::u16string text;
  std::vector<std::u16string> args;
  int number = 0;
  bool anchor = false;
};

struct Talk {
  std::vector<Piece> pieces;
  bool script = false;  // false for a Value with no tag at all, such as a version string
  // The characters looked at while reading: each once or twice, however the
  // Value is built, which the tests hold to.
  std::size_t steps = 0;
};

// Reads `value` up to its \e; a tag it cannot close is kept as written.
Talk read_talk(std::u16string_view value);

// A choice or an anchor, numbered from 1 in the order they stand.
struct Pick {
  bool anchor = false;
  std::u16string label;  // an anchor's or a range's text
  std::u16string id;     // "OnEvent", "script:…" or an ID
  std::vector<std::u16string> args;
};
std::vector<Pick> picks_of(const Talk& talk);
// The pick a \q or a range's start makes, its label aside for a range.
Pick pick_of(const Piece& piece);

// How a pick's target reads: "OnYes (a, b)", "script:…", "id".
std::u16string target_text(const std::u16string& id, const std::vector<std::u16string>& args);

// The view: one block per turn of a character, headed by its name, then its
// lines; marks for what is no text.
enum class Style { plain, name, mark, number, choice, event, other, broken };
struct Span {
  Style style = Style::plain;
  std::u16string text;
};
struct ViewLine {
  bool header = false;
  std::vector<Span> spans;
};

// The characters' names from descript.txt; empty where it has none.
struct Cast {
  std::u16string sakura;
  std::u16string kero;
};
// The view's words, in the reader's language; {0} is what a tag names.
struct ViewWords {
  std::u16string raises, notifies, embeds, quits, click, cleared, broken;
};

std::vector<ViewLine> view_talk(const Talk& talk, const Cast& cast, const ViewWords& words);

// A line as text: body lines indented, each style in its colour when `colour`.
std::u16string painted(const ViewLine& line, bool colour);
