// The view of a talk: each turn of a character a block, headed by its name;
// the text as its line breaks put it; marks, set apart, for the rest.
#include <utility>

#include "talk/talk.h"
#include "text/text.h"

namespace {

// Talk text and choice text are left out so that, where a tag changes the style in mid-sentence,
// put() adds no space the talk did not have.
bool is_mark(Style style) { return style != Style::plain && style != Style::choice; }

// Replaces the first {0} alone; words without one come back unchanged and `what` is not shown.
std::u16string filled(const std::u16string& words, const std::u16string& what) {
  std::u16string out = words;
  const std::size_t at = out.find(u"{0}");
  if (at != std::u16string::npos) out.replace(at, 3, what);
  return out;
}

// Scope 0 with no name in the cast reads "\0", scope 1 "\1", and scope 2 "\p[2]".
std::u16string scope_name(int scope, const Cast& cast) {
  if (scope == 0 && !cast.sakura.empty()) return cast.sakura;
  if (scope == 1 && !cast.kero.empty()) return cast.kero;
  if (scope == 0 || scope == 1) return u"\\" + decimal(scope);
  return u"\\p[" + decimal(scope) + u"]";
}

class Viewer {
 public:
  Viewer(const Cast& cast, const ViewWords& words) : cast_(cast), words_(words) {}

  // Good for one call: the lines are moved out at the end, while the number and the scope keep
  // their last values.
  std::vector<ViewLine> view(const Talk& talk) {
    // These lines are pushed past put(), so no block opens, no header appears, and the two closing
    // calls below find nothing to do.
    if (!talk.script) {
      // No tag: the Value as it is, with no one to say it.
      for (const Piece& piece : talk.pieces)
        lines_.push_back({false, {{Style::plain, controls_escaped(piece.text)}}});
    } else {
      for (const Piece& piece : talk.pieces) show(piece);
    }
    // A range the talk never closed still shows its target. This must come before close_block(),
    // since a put() after it would open a new block with a second header.
    range_end();
    close_block();
    return std::move(lines_);
  }

 private:
  void show(const Piece& piece) {
    switch (piece.kind) {
      case PieceKind::text:
        // Text inside a range is what the reader picks, so it takes the style of a choice's label.
        return put(in_range_ ? Style::choice : Style::plain, controls_escaped(piece.text));
      case PieceKind::scope:
        return turn_to(piece.number);
      case PieceKind::surface:
        return put(Style::mark, u"[s" + controls_escaped(piece.text) + u"]");
      case PieceKind::line_break:
        // Breaks that come before a turn has shown anything are dropped, so a block never starts
        // with empty lines.
        if (open_) lines_.emplace_back();
        return;
      case PieceKind::click:
        put(Style::mark, u"[" + words_.click + u"]");
        // Scope 0 goes on in the same block after the mark; any other scope has its block closed
        // here.
        return turn_to(0);
      case PieceKind::clear:
        return put(Style::mark, u"[" + words_.cleared + u"]");
      case PieceKind::quit:
        return put(Style::mark, u"[" + words_.quits + u"]");
      case PieceKind::choice:
        return choice(piece);
      case PieceKind::range_start:
        return range_start(piece);
      case PieceKind::range_end:
        return range_end();
      case PieceKind::event:
        return event(piece);
      case PieceKind::other:
        return put(Style::other, u"{" + controls_escaped(piece.text) + u"}");
      case PieceKind::broken:
        return put(Style::broken,
                   u"{" + filled(words_.broken, controls_escaped(piece.text)) + u"}");
    }
  }

  void choice(const Piece& piece) {
    range_end();
    const Pick pick = pick_of(piece);
    // Ranges draw from the same counter, so choices and anchors share one numbering that starts at
    // 1.
    put(Style::number, u"[" + decimal(++number_) + u"]");
    put(Style::choice, controls_escaped(pick.label));
    put(Style::mark, u"-> " + controls_escaped(target_text(pick.id, pick.args)));
  }

  void range_start(const Piece& piece) {
    range_end();
    const Pick pick = pick_of(piece);
    put(Style::number, u"[" + decimal(++number_) + u"]");
    // Kept until range_end(), because the text of the range has to stand before it: a range to
    // OnYes around "Go" reads "[1] Go -> OnYes".
    range_target_ = u"-> " + controls_escaped(target_text(pick.id, pick.args));
    in_range_ = true;
  }

  void range_end() {
    if (!in_range_) return;
    in_range_ = false;
    put(Style::mark, range_target_);
  }

  void event(const Piece& piece) {
    // Any verb other than raise and notify takes the words for embed.
    const std::u16string& words = piece.text == u"raise"    ? words_.raises
                                  : piece.text == u"notify" ? words_.notifies
                                                            : words_.embeds;
    // The first of `args` is the event and the rest are its references, so an event piece must
    // carry at least one.
    const std::vector<std::u16string> refs(piece.args.begin() + 1, piece.args.end());
    put(Style::event,
        u"[" + filled(words, controls_escaped(target_text(piece.args.front(), refs))) + u"]");
  }

  void turn_to(int scope) {
    // A tag that names the current speaker again goes on in the same block, without a second
    // header.
    if (scope == scope_) return;
    // The order matters: the range's target belongs to the speaker who began it, and put() reads
    // scope_ when it writes a header.
    range_end();
    close_block();
    scope_ = scope;
  }

  void put(Style style, std::u16string text) {
    if (text.empty()) return;
    // The header waits for the first thing shown, so a turn that shows nothing leaves no block.
    if (!open_) {
      ViewLine header{true, {{Style::name, scope_name(scope_, cast_) + u":"}}};
      lines_.push_back(std::move(header));
      lines_.emplace_back();
      open_ = true;
    }
    std::vector<Span>& spans = lines_.back().spans;
    // One space parts a mark from its neighbour unless either side has one already. Spans are
    // never empty here, as empty text returned above, so back() and front() are valid.
    if (!spans.empty() && (is_mark(style) || is_mark(spans.back().style)) &&
        spans.back().text.back() != u' ' && text.front() != u' ')
      spans.push_back({Style::plain, u" "});
    spans.push_back({style, std::move(text)});
  }

  // A block ends without the empty lines its last line breaks left.
  void close_block() {
    // Only the empty lines at the end go: the loop stops at the first line with a span, so blank
    // lines between texts stay.
    while (open_ && !lines_.empty() && !lines_.back().header && lines_.back().spans.empty())
      lines_.pop_back();
    open_ = false;
  }

  // Both are references, so the caller's cast and words must outlive the Viewer.
  const Cast& cast_;
  const ViewWords& words_;
  std::vector<ViewLine> lines_;
  int scope_ = 0;
  bool open_ = false;
  bool in_range_ = false;
  std::u16string range_target_;
  long long number_ = 0;
};

// The parameters of a terminal's colour sequence; null means the text is written without one.
const char16_t* colour_of(Style style) {
  switch (style) {
    case Style::name:
      return u"1";
    case Style::mark:
      return u"36";
    case Style::number:
      return u"1;33";
    case Style::choice:
      return u"32";
    case Style::event:
      return u"35";
    case Style::other:
      return u"2";
    case Style::broken:
      return u"31";
    case Style::plain:
      break;
  }
  return nullptr;
}

}  // namespace

std::vector<ViewLine> view_talk(const Talk& talk, const Cast& cast, const ViewWords& words) {
  return Viewer(cast, words).view(talk);
}

std::u16string painted(const ViewLine& line, bool colour) {
  std::u16string out;
  // An empty line gets no indent, so it carries no trailing spaces.
  if (!line.header && !line.spans.empty()) out = u"  ";
  for (const Span& span : line.spans) {
    const char16_t* code = colour ? colour_of(span.style) : nullptr;
    if (code == nullptr) {
      out += span.text;
      continue;
    }
    out += u"\x1b[";
    out += code;
    // Each span ends with a reset, so its colour cannot run into the next span or line.
    out += u"m" + span.text + u"\x1b[0m";
  }
  return out;
}
