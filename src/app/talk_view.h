// The talk in an answer: shown on standard error as the balloons would show
// it, its choices kept for `choose`, and, when following, what the baseware
// would send after it (OnTranslate, \![raise], \![notify], \![embed]).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/shiori.h"
#include "talk/talk.h"

class AnswerTally;

struct TalkState {
  bool view = false;
  bool follow = false;
  Cast cast;                // the names descript.txt gives
  std::vector<Pick> picks;  // of the last talk with a Value
  // Requests that followed the line being run, and those that could not.
  std::size_t followed = 0;
  std::size_t unfollowed = 0;
};

// Where an answer came from: what follows it depends on that.
enum class Source { get, notify, script, file };
struct Asked {
  Source source;
  std::u16string id;
  std::vector<std::u16string> references;
};

// After an answer has been printed: nothing for an answer without a Value.
void after_answer(CShiori& host, TalkState& talk, const Answer& answer, const Asked& asked);

// Sends what the baseware sends for choice or anchor `number` of the last
// talk; the answer that stands for the choice is counted in `tally`, when
// there is one (what the talk raises after it is not).
void choose(CShiori& host, TalkState& talk, std::u16string_view number, AnswerTally* tally);

// The words Tab offers after "choose": the numbers of the last talk's choices.
std::vector<std::u16string> choice_numbers(const TalkState& talk);

// sakura.name and kero.name from the current folder's descript.txt.
Cast descriptor_cast();
