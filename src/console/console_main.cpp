/*
 * Runs the interactive session from the command line to the exit status. run_console parses the
 * options, lets ends_early finish a run that only prints text, then loads the start-up module and
 * loops: prompt, line, tokens, dispatch. dispatch looks the first token up in kCommands, and the
 * row's function returns a Next that keeps the loop going or ends it. current_module lives in
 * run_console and is passed by reference to the start-up load and to each handler. Both ways out
 * of the loop, exit and end of input, go on to module_exit.
 */
#include "console/console_main.h"

#include <iterator>
#include <vector>

#include "console/commands.h"
#include "console/options.h"
#include "console/terminal.h"
#include "console/tokenizer.h"
#include "console/trace.h"
#include "platform/platform.h"

namespace {

constexpr char16_t kBanner[] = u"* palvane ver 1.0 *";
constexpr char16_t kHint[] = u"* helpと入力すると説明が表示されます *";
constexpr char16_t kPrompt[] = u">";
constexpr char16_t kHelpHeading[] = u"* helpを表示します *";
constexpr char16_t kDelimiter[] = u" ";

constexpr const char16_t* kHelpEntries[] = {
    u"■load (SHIORIファイル名)\n"
    u"　SHIORIを読み込みます。\n"
    u"　すでに読みこまれているSHIORIがある場合は破棄されます。",
    u"■reload\n"
    u"　直前に読み込んだSHIORIを読み込み直します。",
    u"■unload\n"
    u"　SHIORIを破棄します。",
    u"■get (イベントID) (Reference0) (Reference1) ...\n"
    u"　SHIORIにGETリクエストを送ります。\n"
    u"　Referenceに空白を含む値を指定したい時は\n"
    u"　ダブルクォートで囲んだ文字列が使えます。",
    u"■notify (イベントID) (Reference0) (Reference1) ...\n"
    u"　SHIORIにNOTIFYリクエストを送ります。\n"
    u"　Referenceに空白を含む値を指定したい時は\n"
    u"　ダブルクォートで囲んだ文字列が使えます。",
    u"■help\n"
    u"　この文章を表示します。",
    u"■exit\n"
    u"　このプログラムを終了します。",
};

constexpr char16_t kFarewell[] =
    u"　　　 ∧＿∧\n"
    u"　　　（　´∀｀ ）\n"
    u"　　　（　つ　ﾏﾀﾈｰ!!　またね！☆\n"
    u"　 　) ) ）　ＢＹＥ！\n"
    u"　 （＿_)＿)　ﾉｼ ﾉｼ\n"
    u"～～～～～～～～～～～～～～～\n"
    u"さようなら…ＳＥＥ ＹＯＵ！ﾉｼ\n";

enum class Next { Prompt, Exit };

// One row of the prompt's dispatch table.
struct Command {
  const char16_t* word;
  // Counts the command word too: 2 means the word and at least one argument. More tokens than this
  // still match.
  std::size_t min_tokens;
  Next (*run)(Tokens& tokens, std::string& current_module);
};

// Gives a handler that returns nothing the signature of Command::run. The handler is a template
// argument, so each use is a plain function whose address fits the constexpr table.
template <void (*Handler)(Tokens&, std::string&)>
Next module_command(Tokens& tokens, std::string& current_module) {
  Handler(tokens, current_module);
  return Next::Prompt;
}

Next help_command(Tokens&, std::string&) {
  cmdHelp();
  return Next::Prompt;
}

Next exit_command(Tokens&, std::string&) {
  cmdEndAA();
  return Next::Exit;
}

// Tried in order; the first row whose word and token count match runs.
constexpr Command kCommands[] = {
    {u"load", 2, module_command<command_load>},
    {u"unload", 1, module_command<command_unload>},
    {u"reload", 1, module_command<command_reload>},
    {u"get", 2, module_command<command_get>},
    {u"notify", 2, module_command<command_notify>},
    {u"trace", 1, module_command<command_trace>},
    {u"help", 1, help_command},
    {u"exit", 1, exit_command},
};

Next dispatch(Tokens& tokens, std::string& current_module) {
  for (const Command& command : kCommands) {
    // A lone "load" is one token, misses the minimum of 2 and falls through to the silent return.
    if (tokens.front() == command.word && tokens.size() >= command.min_tokens) {
      return command.run(tokens, current_module);
    }
  }
  return Next::Prompt;  // anything else is ignored without a word
}

// --help, --version and an unknown option end the run before anything loads;
// true with the exit status when one of them did.
bool ends_early(const Options& options, int& status) {
  // Tested first, so an unknown option beside --help still ends with status 2.
  if (!options.unknown.empty()) {
    Terminal& errors = error_terminal();
    errors.write(unknown_option_text(options.unknown) + u"\n\n" + usage_text());
    errors.end_line();
    status = 2;
  } else if (options.help) {
    print_line(usage_text());
    status = 0;
  } else if (options.version) {
    print_line(version_text());
    status = 0;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void print_line(std::u16string_view text) {
  terminal().write(text);
  terminal().end_line();
}

void cmdHelp() {
  print_line(kHelpHeading);
  Sleep(500);
  for (const char16_t* entry : kHelpEntries) print_line(entry);
}

void cmdEndAA() { print_line(kFarewell); }

int run_console(int argc, char** argv) {
  const Options options = parse_options(argc, argv);
  int status = 0;
  if (ends_early(options, status)) return status;

  print_line(kBanner);
  // The console layer already speaks the user's encoding: no locale switch.
  std::string current_module =
      module_startup_name(options.has_module ? options.module.c_str() : nullptr);
  // Set before the first load, so that the start-up load already runs under the chosen setting.
  set_trace(shiori, options.trace);
  cmdShioriLoad(current_module);
  print_line(kHint);

  std::u16string line;
  Tokens tokens;
  for (;;) {
    // The string outlives each round, so the previous line is dropped before the next read.
    line.clear();
    terminal().write(kPrompt);
    if (!terminal().read_line(line)) {
      // End of input ends the run as "exit" does.
      cmdEndAA();
      break;
    }
    str_split(line, kDelimiter, tokens);
    // Works on the tokens just split, with the same delimiter, and must finish before dispatch
    // counts them.
    str_dq_fix(tokens, kDelimiter);
    if (dispatch(tokens, current_module) == Next::Exit) break;
  }

  module_exit();
  Sleep(1000);
  return 0;
}
