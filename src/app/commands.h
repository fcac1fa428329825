// The prompt's commands as one table, and the console's side of the module
// host: start-up and the unload on the way out.
// Naming: the cmd… handlers and `shiori` keep their established names.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/talk_view.h"
#include "app/watch.h"
#include "console/messages.h"
#include "host/shiori.h"

using Tokens = std::vector<std::u16string>;
class AnswerTally;
class CallLog;

// The one module host, announcing itself as "palvane".
extern CShiori shiori;

// The current directory with a separator after it; empty when it cannot be read.
std::string start_folder();

// What the commands work on: the state of the prompt.
struct Prompt {
  CShiori& host;
  std::string current_module;  // what load and reload load: a file name's bytes
  // The folder modules are loaded from and handed, as it was at start: a
  // module that changes the current directory does not move it. Empty when
  // it could not be read then (the host tries again at each load).
  std::string folder;
  // How palvane was started, for a reload that must start it anew (a module
  // that stays in memory); empty when it cannot be (input that is no
  // terminal, a session recorded or replayed).
  std::string program;
  // How many scripts deep `source` runs lines (0: typed at the prompt).
  int source_depth = 0;
  // Where get and notify count their answers while a repeat runs; null otherwise.
  AnswerTally* tally = nullptr;
  // The view, following, and the choices of the last talk.
  TalkState talk;
  // watch on: the module's folder as the module last left it.
  FolderWatch watch{};
  // --log: the call log, which a palvane started anew goes on appending to.
  CallLog* log = nullptr;
  // Of the tokens being run: which were written in double quotes, and so
  // are taken as they stand.
  std::vector<bool> quoted{};
};

enum class Next { prompt, exit };

// One row: a line whose first token is `word` and which has at least
// `min_tokens` tokens runs `run`; `help` is its entry in the help text, and
// `usage` what the word with too few tokens is told.
struct Command {
  std::u16string_view word;
  std::size_t min_tokens;
  std::u16string_view help;
  Next (*run)(Prompt& prompt, Tokens& tokens);
  std::optional<Message> usage = std::nullopt;
};

// Runs the row a typed line reaches; a line no row takes is ignored, with a
// hint on standard error when it looks like an attempt at a command.
Next dispatch(Prompt& prompt, Tokens& tokens);
// Splits a line as typed (`tokens` are its storage) and dispatches it; a
// line too long for memory is refused, on standard error.
Next run_line(Prompt& prompt, std::u16string& line, Tokens& tokens);

// The command words, in the help's order, and the one followed by a file
// name: what Tab completes.
std::vector<std::u16string_view> command_words();
inline constexpr std::u16string_view kLoadWord = u"load";
// The one followed by a choice's number.
inline constexpr std::u16string_view kChooseWord = u"choose";

// The command `word` is likely a slip for (letter case, a letter or two);
// empty when none is close.
std::u16string_view nearest_command(std::u16string_view word);

void cmdShioriLoad(Prompt& prompt, std::string strShioriFileName);
void cmdShioriUnLoad(Prompt& prompt);
void cmdHelp();
// Whether cmdHelp pauses after its heading for the reader (on by default).
void set_help_pause(bool on);
void cmdEndAA();

// The descriptor's "shiori" key, else "shiori.dll"; the module argument (null:
// none) over both.
std::string startup_module_name(const char* argument);

// Unloads, and warns when the module stays in memory, as a later load
// would run its old build.
void unload_if_loaded(Prompt& prompt);
// The same at the end, where nothing loads it again: no warning.
void unload_on_the_way_out(Prompt& prompt);
// At start, when no charset was chosen: a ghost whose descript.txt names
// UTF-8 is told how to start in it, unless its module already switched.
void hint_descriptor_charset(CShiori& host);
// --watch: from now on, a file changed in the module's folder reloads the
// module before the next request.
void start_watching(Prompt& prompt);
