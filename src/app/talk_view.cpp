#include "app/talk_view.h"

#include <chrono>
#include <utility>

#include "app/explain.h"
#include "app/tally.h"
#include "console/messages.h"
#include "console/terminal.h"
#include "descriptor/descriptor.h"
#include "encoding/encoding.h"
#include "guards/ending.h"
#include "text/text.h"

namespace {

// Raised events whose talk raises more are followed this many levels deep,
// so that two events that raise each other end.
constexpr int kDeepestFollow = 3;
// And at most this many requests follow one line, however wide the talk.
constexpr std::size_t kMostFollowed = 100;

const ViewWords& view_words() {
  static const ViewWords words{message(Message::view_raises), message(Message::view_notifies),
                               message(Message::view_embeds), message(Message::view_quits),
                               message(Message::view_click),  message(Message::view_cleared),
                               message(Message::view_broken)};
  return words;
}

// A request as the lines on standard error name it: "GET OnX (a, b)".
std::u16string request_text(bool get, const std::u16string& id,
                            const std::vector<std::u16string>& references) {
  return (get ? u"GET " : u"NOTIFY ") + target_text(id, references);
}

// A large ASCII Value, which the host leaves in the module's block, as text.
Answer with_text(Answer answer) {
  if (answer.ascii.empty()) return answer;
  answer.text = answer_text(answer);
  answer.ascii = {};
  answer.block.reset();
  return answer;
}

// The request, its answer counted in `tally` when there is one.
Answer ask(CShiori& host, bool get, const std::u16string& id,
           const std::vector<std::u16string>& references, AnswerTally* tally = nullptr) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = tally != nullptr ? Clock::now() : Clock::time_point();
  Answer answer = with_text(host.ask(get, std::u16string_view(id), references));
  const Clock::duration took = tally != nullptr ? Clock::now() - start : Clock::duration();
  stop_if_ending();  // an answer refused on the way out is no answer
  explain_answer(answer.note, id);
  if (tally != nullptr)
    tally->add(answer.text, std::chrono::duration_cast<std::chrono::microseconds>(took));
  return answer;
}

// Whether one more request may follow the line; the others are counted.
bool may_follow(TalkState& state) {
  if (state.followed < kMostFollowed) {
    ++state.followed;
    return true;
  }
  ++state.unfollowed;
  return false;
}

// `run`, as one line that requests may follow; the requests it could not
// send are told once, at its end.
template <typename Run>
void as_one_line(TalkState& state, Run run) {
  state.followed = state.unfollowed = 0;
  run();
  if (state.unfollowed > 0)
    tell_user(
        message(Message::follow_too_many, {decimal(state.unfollowed), decimal(kMostFollowed)}));
}

// What the baseware does with an answer to nothing: asks the next event.
bool answers_nothing(const Answer& answer) { return !answer.has_value || answer.text.empty(); }

void after(CShiori& host, TalkState& talk, const Answer& answer, const Asked& asked, int depth);

// A request the talk made, sent, printed and followed like any other.
void send_and_follow(CShiori& host, TalkState& talk, bool get, const std::u16string& id,
                     std::vector<std::u16string> references, int depth,
                     AnswerTally* tally = nullptr) {
  const Answer answer = ask(host, get, id, references, tally);
  print_outside_line(answer.text);
  after(host, talk, answer, {get ? Source::get : Source::notify, id, std::move(references)}, depth);
}

// The script the baseware would play: OnTranslate's Value in its place, when it answers.
std::u16string translated(CShiori& host, TalkState& state, const std::u16string& script,
                          const Asked& asked) {
  if (!may_follow(state)) return script;
  std::u16string joined;
  for (std::size_t i = 0; i < asked.references.size(); ++i) {
    if (i > 0) joined += u'\x01';
    joined += asked.references[i];
  }
  const Answer answer = ask(host, true, u"OnTranslate", {script, u"", asked.id, joined});
  if (answers_nothing(answer) || answer.text == script) return script;
  tell_user(message(Message::follow_translated));
  return answer.text;
}

// Each \![embed] in its place: the event's Value, read as talk, its own
// embeds resolved too, up to the deepest level.
void embed(CShiori& host, TalkState& state, Talk& talk, int depth) {
  std::vector<Piece> pieces;
  for (Piece& piece : talk.pieces) {
    if (piece.kind != PieceKind::event || piece.text != u"embed") {
      pieces.push_back(std::move(piece));
      continue;
    }
    const std::u16string& id = piece.args.front();
    const std::vector<std::u16string> references(piece.args.begin() + 1, piece.args.end());
    const std::u16string sent = request_text(true, id, references);
    if (depth >= kDeepestFollow) {
      tell_user(message(Message::follow_too_deep, {u"\\![embed]", sent, decimal(kDeepestFollow)}));
      pieces.push_back(std::move(piece));
      continue;
    }
    if (!may_follow(state)) {
      pieces.push_back(std::move(piece));
      continue;
    }
    tell_user(message(Message::follow_sends, {u"\\![embed]", sent}));
    const Answer answer = ask(host, true, id, references);
    if (!answer.has_value) continue;
    Talk inner = read_talk(answer.text);
    embed(host, state, inner, depth + 1);
    for (Piece& part : inner.pieces) pieces.push_back(std::move(part));
  }
  talk.pieces = std::move(pieces);
}

void show(const TalkState& state, const Talk& talk) {
  Terminal& errors = error_terminal();
  const bool colour = errors.colours();
  for (const ViewLine& line : view_talk(talk, state.cast, view_words()))
    errors.write_line(painted(line, colour));
}

// The events the talk's \![raise] and \![notify] name, in the order they stand.
void raise_events(CShiori& host, TalkState& state, const Talk& talk, int depth) {
  for (const Piece& piece : talk.pieces) {
    if (piece.kind != PieceKind::event || piece.text == u"embed") continue;
    const bool get = piece.text == u"raise";
    const std::u16string tag = get ? u"\\![raise]" : u"\\![notify]";
    const std::u16string& id = piece.args.front();
    std::vector<std::u16string> references(piece.args.begin() + 1, piece.args.end());
    const std::u16string sent = request_text(get, id, references);
    if (depth >= kDeepestFollow) {
      tell_user(message(Message::follow_too_deep, {tag, sent, decimal(kDeepestFollow)}));
      continue;
    }
    if (!may_follow(state)) continue;
    tell_user(message(Message::follow_sends, {tag, sent}));
    send_and_follow(host, state, get, id, std::move(references), depth + 1);
  }
}

void after(CShiori& host, TalkState& state, const Answer& answer, const Asked& asked, int depth) {
  if (!answer.has_value) return;
  // The baseware plays a GET's talk and a chosen script, and plays nothing else.
  const bool played =
      state.follow && (asked.source == Source::get || asked.source == Source::script);
  // Talk without a tag offers no choice: unseen and unplayed, it need not be read.
  if (!state.view && !played && find_unit(answer.text, u'\\') == std::u16string_view::npos)
    return state.picks.clear();
  std::u16string translation;
  if (played && asked.source == Source::get && asked.id != u"OnTranslate")
    translation = translated(host, state, answer.text, asked);
  Talk talk = read_talk(translation.empty() ? answer.text : translation);
  if (played) embed(host, state, talk, 0);
  if (state.view) show(state, talk);
  state.picks = picks_of(talk);
  if (played) raise_events(host, state, talk, depth);
}

void choose_pick(CShiori& host, TalkState& talk, std::u16string_view number, AnswerTally* tally) {
  const std::size_t n = count_in(number, talk.picks.size());
  if (n == 0) {
    // The picks stay as they are, so every run of a repeat would fail alike.
    if (tally != nullptr) tally->refuse();
    if (talk.picks.empty()) return tell_user(message(Message::choose_nothing, {number}));
    return tell_user(message(Message::choose_not_one, {number, decimal(talk.picks.size())}));
  }
  if (!host.isexist()) return;
  const Pick pick = talk.picks[n - 1];  // the answer replaces the picks
  if (starts_with(pick.id, u"script:")) {
    const std::u16string script = pick.id.substr(7);
    tell_user(message(Message::choose_plays, {number, pick.id}));
    print_line(script);
    Answer shown;
    shown.text = script;
    shown.has_value = true;
    return after(host, talk, shown, {Source::script, u"", {}}, 0);
  }
  if (starts_with(pick.id, u"On")) {
    tell_user(message(Message::choose_sends, {number, request_text(true, pick.id, pick.args)}));
    return send_and_follow(host, talk, true, pick.id, pick.args, 0, tally);
  }
  std::vector<std::u16string> references{pick.label, pick.id};
  references.insert(references.end(), pick.args.begin(), pick.args.end());
  const std::u16string ex = pick.anchor ? u"OnAnchorSelectEx" : u"OnChoiceSelectEx";
  tell_user(message(Message::choose_sends, {number, request_text(true, ex, references)}));
  // Counted once it is known to stand for the choice: an empty one is
  // followed by the plain event, whose answer then does.
  const auto start = std::chrono::steady_clock::now();
  const Answer answer = ask(host, true, ex, references);
  const auto took = std::chrono::steady_clock::now() - start;
  print_outside_line(answer.text);
  if (!answers_nothing(answer)) {
    if (tally != nullptr)
      tally->add(answer.text, std::chrono::duration_cast<std::chrono::microseconds>(took));
    return after(host, talk, answer, {Source::get, ex, references}, 0);
  }
  const std::u16string plain = pick.anchor ? u"OnAnchorSelect" : u"OnChoiceSelect";
  tell_user(message(Message::choose_sends, {number, request_text(true, plain, {pick.id})}));
  send_and_follow(host, talk, true, plain, {pick.id}, 0, tally);
}

}  // namespace

void after_answer(CShiori& host, TalkState& talk, const Answer& answer, const Asked& asked) {
  if (answer.ascii.empty()) return as_one_line(talk, [&] { after(host, talk, answer, asked, 0); });
  // A Value of 64 KiB or more is read as talk only when it is to be shown or
  // followed: kept as it came otherwise, its choices are not kept either.
  if (!talk.view && !talk.follow) return talk.picks.clear();
  as_one_line(talk, [&] { after(host, talk, with_text(answer), asked, 0); });
}

void choose(CShiori& host, TalkState& talk, std::u16string_view number, AnswerTally* tally) {
  as_one_line(talk, [&] { choose_pick(host, talk, number, tally); });
}

std::vector<std::u16string> choice_numbers(const TalkState& talk) {
  std::vector<std::u16string> numbers;
  for (std::size_t i = 1; i <= talk.picks.size(); ++i) numbers.push_back(decimal(i));
  return numbers;
}

Cast descriptor_cast() {
  const std::string descriptor = OpenTextFile("descript.txt");
  const bool utf8 = equals_ignoring_case(DescriptDataRead(descriptor, "charset"), "UTF-8");
  const auto name = [&](const char* key) {
    const std::string bytes = DescriptDataRead(descriptor, key);
    return utf8 ? utf8_to_utf16(bytes.c_str()) : sjis_to_utf16(bytes.c_str());
  };
  return {name("sakura.name"), name("kero.name")};
}
