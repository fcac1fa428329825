// Reading Sakura Script. One pass: every character is looked at once where it
// stands, or twice when a bracket is read; a bracket never closed takes the
// rest of the Value with it, so no later tag scans it again.
#include "talk/talk.h"

#include <utility>

namespace {

using View = std::u16string_view;

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string lower(View text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return out;
}

// What a bracket holds: its arguments, split at commas; an argument that
// starts with a double quote runs to the next one ("" inside is a quote),
// and \] is a bracket that does not close.
struct Bracket {
  bool closed = false;
  std::size_t end = 0;  // just past the closing ]
  std::vector<std::u16string> args;
};

class Reader {
 public:
  explicit Reader(View value) : s_(value), last_quote_(value.rfind(u'"')) {}

  Talk read() {
    talk_.script = s_.find(u'\\') != View::npos;
    while (i_ < s_.size() && !ended_) {
      if (s_[i_] == u'\\') {
        tag();
      } else {
        text_run();
      }
    }
    return std::move(talk_);
  }

 private:
  void look(std::size_t n = 1) { talk_.steps += n; }

  void add(PieceKind kind, std::u16string text = {}) {
    Piece piece;
    piece.kind = kind;
    piece.text = std::move(text);
    talk_.pieces.push_back(std::move(piece));
  }

  void add_text(View text) {
    if (!talk_.pieces.empty() && talk_.pieces.back().kind == PieceKind::text) {
      talk_.pieces.back().text += text;
    } else {
      add(PieceKind::text, std::u16string(text));
    }
  }

  void text_run() {
    const std::size_t start = i_;
    while (i_ < s_.size() && s_[i_] != u'\\') {
      look();
      ++i_;
    }
    add_text(s_.substr(start, i_ - start));
  }

  // The rest of the Value, from `start`, kept as written: nothing is lost.
  void broken_from(std::size_t start) {
    add(PieceKind::broken, std::u16string(s_.substr(start)));
    ended_ = true;
  }

  Bracket bracket(std::size_t open) {
    Bracket b;
    std::u16string arg;
    std::size_t j = open + 1;
    bool at_start = true;
    while (j < s_.size()) {
      const char16_t c = s_[j];
      look();
      if (at_start && c == u'"' && j != last_quote_) {
        j = quoted(j + 1, arg);
        at_start = false;
        continue;
      }
      at_start = false;
      if (c == u'\\' && j + 1 < s_.size() && s_[j + 1] == u']') {
        look();
        arg += u']';
        j += 2;
      } else if (c == u',') {
        b.args.push_back(std::move(arg));
        arg.clear();
        at_start = true;
        ++j;
      } else if (c == u']') {
        b.args.push_back(std::move(arg));
        b.closed = true;
        b.end = j + 1;
        return b;
      } else {
        arg += c;
        ++j;
      }
    }
    return b;
  }

  // From just past an opening quote to just past its closing one.
  std::size_t quoted(std::size_t j, std::u16string& arg) {
    while (j < s_.size()) {
      look();
      if (s_[j] != u'"') {
        arg += s_[j++];
      } else if (j + 1 < s_.size() && s_[j + 1] == u'"') {
        arg += u'"';
        j += 2;
      } else {
        return j + 1;
      }
    }
    return j;
  }

  // `\` and the tag's name end at `name_end`; a bracket right after it belongs
  // to the tag. False, with the rest kept as broken, when it never closes.
  bool with_bracket(std::size_t name_end, Bracket& b) {
    if (name_end >= s_.size() || s_[name_end] != u'[') {
      b.end = name_end;
      return true;
    }
    b = bracket(name_end);
    if (!b.closed) broken_from(i_);
    return b.closed;
  }

  // The tag at i_, as written, up to `end`.
  std::u16string written(std::size_t end) const { return std::u16string(s_.substr(i_, end - i_)); }

  void tag() {
    look();
    if (i_ + 1 >= s_.size()) {
      broken_from(i_);
      return;
    }
    const char16_t c = s_[i_ + 1];
    look();
    switch (c) {
      case u'\\':
      case u'%':
        add_text(View(&s_[i_ + 1], 1));
        i_ += 2;
        return;
      case u'e':
        ended_ = true;
        return;
      case u'0':
      case u'h':
        return scope(0, i_ + 2);
      case u'1':
      case u'u':
        return scope(1, i_ + 2);
      case u'-':
        return simple(PieceKind::quit);
      case u'x':
        return simple(PieceKind::click);
      case u'c':
        return simple(PieceKind::clear);
      case u'n':
        return dropped_or(PieceKind::line_break, i_ + 2);
      case u'w':
        return wait(i_ + 2);
      case u's':
        return surface();
      case u'p':
        return character();
      case u'q':
        return choice();
      case u'!':
        return action();
      case u'_':
        return underscored();
      default:
        return other(i_ + 2);
    }
  }

  void scope(int number, std::size_t end) {
    add(PieceKind::scope);
    talk_.pieces.back().number = number;
    i_ = end;
  }

  void simple(PieceKind kind) {
    add(kind);
    i_ += 2;
  }

  // A tag whose bracket says nothing a reader needs: \n[half], a wait.
  void dropped_or(PieceKind kind, std::size_t name_end) {
    Bracket b;
    if (!with_bracket(name_end, b)) return;
    add(kind);
    i_ = b.end;
  }

  void wait(std::size_t name_end) {
    Bracket b;
    if (name_end < s_.size() && is_digit(s_[name_end])) {
      look();
      i_ = name_end + 1;
    } else if (with_bracket(name_end, b)) {
      i_ = b.end;
    }
  }

  // \sN or \s[n].
  void surface() {
    const std::size_t name_end = i_ + 2;
    if (name_end < s_.size() && is_digit(s_[name_end])) {
      look();
      add(PieceKind::surface, std::u16string(1, s_[name_end]));
      i_ = name_end + 1;
      return;
    }
    Bracket b;
    if (name_end >= s_.size() || s_[name_end] != u'[') return other(name_end);
    if (!with_bracket(name_end, b)) return;
    add(PieceKind::surface, b.args.front());
    i_ = b.end;
  }

  // \pN or \p[n]: character n speaks.
  void character() {
    const std::size_t name_end = i_ + 2;
    if (name_end < s_.size() && is_digit(s_[name_end])) {
      look();
      return scope(s_[name_end] - u'0', name_end + 1);
    }
    Bracket b;
    if (name_end >= s_.size() || s_[name_end] != u'[') return other(name_end);
    if (!with_bracket(name_end, b)) return;
    const std::u16string& n = b.args.front();
    if (n.empty() || n.size() > 4 || n.find_first_not_of(u"0123456789") != std::u16string::npos)
      return other_until(b.end);
    scope(std::stoi(std::string(n.begin(), n.end())), b.end);
  }

  // \q[label,ID,…], or the older \q[ID][label].
  void choice() {
    const std::size_t name_end = i_ + 2;
    if (name_end >= s_.size() || s_[name_end] != u'[') return other(name_end);
    Bracket b;
    if (!with_bracket(name_end, b)) return;
    if (b.args.size() == 1 && b.end < s_.size() && s_[b.end] == u'[') {
      Bracket label;
      if (!with_bracket(b.end, label)) return;
      b.args.insert(b.args.begin(), label.args.front());
      b.end = label.end;
    }
    add(PieceKind::choice);
    talk_.pieces.back().args = std::move(b.args);
    i_ = b.end;
  }

  // \![raise,…], \![notify,…] and \![embed,…]; any other \![…] as written.
  void action() {
    Bracket b;
    if (!with_bracket(i_ + 2, b)) return;
    const std::u16string verb = b.args.empty() ? u"" : lower(b.args.front());
    if (b.args.size() < 2 || (verb != u"raise" && verb != u"notify" && verb != u"embed"))
      return other_until(b.end);
    add(PieceKind::event, verb);
    talk_.pieces.back().args.assign(b.args.begin() + 1, b.args.end());
    i_ = b.end;
  }

  // \_a, \__q, \_w, \__w and the other tags with underscores.
  void underscored() {
    std::size_t j = i_ + 1;
    while (j < s_.size() && s_[j] == u'_' && j < i_ + 3) {
      look();
      ++j;
    }
    if (j >= s_.size()) return broken_from(i_);
    if (s_[j] == u'\\') return other_until(j);    // the next tag starts there
    const View name = s_.substr(i_ + 1, j - i_);  // the underscores and the letter
    look();
    if (name == u"_w" || name == u"__w") return wait(j + 1);
    const bool anchor = name == u"_a";
    if (!anchor && name != u"__q") return other(j + 1);
    Bracket b;
    if (!with_bracket(j + 1, b)) return;
    add(b.args.empty() ? PieceKind::range_end : PieceKind::range_start);
    talk_.pieces.back().anchor = anchor;
    talk_.pieces.back().args = std::move(b.args);
    i_ = b.end;
  }

  // Any other tag: its name (a surrogate pair whole) and a bracket right after.
  void other(std::size_t name_end) {
    if (name_end < s_.size() && name_end == i_ + 2 && is_low(s_[name_end])) ++name_end;
    Bracket b;
    if (with_bracket(name_end, b)) other_until(b.end);
  }

  void other_until(std::size_t end) {
    add(PieceKind::other, written(end));
    i_ = end;
  }

  static bool is_low(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

  View s_;
  std::size_t last_quote_;  // a quote here has none after it to close it
  std::size_t i_ = 0;
  bool ended_ = false;
  Talk talk_;
};

std::u16string joined(const std::vector<std::u16string>& parts, std::size_t from,
                      std::u16string_view between) {
  std::u16string out;
  for (std::size_t i = from; i < parts.size(); ++i) {
    if (i > from) out += between;
    out += parts[i];
  }
  return out;
}

// A \q's label, ID and arguments; a script: takes the commas back.
Pick choice_pick(const Piece& piece) {
  Pick pick;
  const std::vector<std::u16string>& a = piece.args;
  pick.label = a.empty() ? u"" : a[0];
  if (a.size() > 1) pick.id = a[1];
  if (pick.id.compare(0, 7, u"script:") == 0) {
    pick.id = joined(a, 1, u",");
  } else if (a.size() > 2) {
    pick.args.assign(a.begin() + 2, a.end());
  }
  return pick;
}

Pick range_pick(const Piece& piece) {
  Pick pick;
  pick.anchor = piece.anchor;
  if (!piece.args.empty()) pick.id = piece.args[0];
  if (pick.id.compare(0, 7, u"script:") == 0) {
    pick.id = joined(piece.args, 0, u",");
  } else if (piece.args.size() > 1) {
    pick.args.assign(piece.args.begin() + 1, piece.args.end());
  }
  return pick;
}

}  // namespace

Talk read_talk(std::u16string_view value) { return Reader(value).read(); }

std::vector<Pick> picks_of(const Talk& talk) {
  std::vector<Pick> picks;
  bool in_range = false;
  for (const Piece& piece : talk.pieces) {
    switch (piece.kind) {
      case PieceKind::choice:
        in_range = false;
        picks.push_back(pick_of(piece));
        break;
      case PieceKind::range_start:
        picks.push_back(pick_of(piece));
        in_range = true;
        break;
      case PieceKind::range_end:
        in_range = false;
        break;
      case PieceKind::text:
        if (in_range) picks.back().label += piece.text;
        break;
      default:
        break;
    }
  }
  return picks;
}

Pick pick_of(const Piece& piece) {
  return piece.kind == PieceKind::choice ? choice_pick(piece) : range_pick(piece);
}

std::u16string target_text(const std::u16string& id, const std::vector<std::u16string>& args) {
  if (args.empty()) return id;
  return id + u" (" + joined(args, 0, u", ") + u")";
}
