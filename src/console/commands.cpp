/*
 * Carries out the lines typed at the prompt and drives the module host for them. dispatch looks up
 * the first token in kCommands and calls that row's function, which may use up the tokens and
 * answers whether to prompt again or exit. The handlers share the session: its host holds the
 * loaded module, and current_module remembers the name for reload. Requests are followed by
 * stop_if_ending before their answer is printed.
 */
#include "console/commands.h"

#include <utility>

#include "console/ending.h"
#include "console/terminal.h"
#include "console/trace.h"
#include "descriptor/descriptor.h"
#include "encoding/encoding.h"

CShiori shiori("palvane");

namespace {

constexpr char kDescriptorFile[] = "descript.txt";
constexpr char kDescriptorKey[] = "shiori";
constexpr char kDefaultModule[] = "shiori.dll";
constexpr const char* kProbes[] = {"version", "ownerghostname", "craftman", "craftmanw"};

constexpr char16_t kLoadFailedBefore[] = u"* SHIORI(";
constexpr char16_t kLoadFailedAfter[] = u")の読み込みに失敗しました。";
constexpr char16_t kLoadedName[] = u"shiori: ";
constexpr char16_t kProbeSeparator[] = u": ";
constexpr char16_t kLoaded[] = u"* SHIORIを読み込みました *";
constexpr char16_t kUnloaded[] = u"* SHIORIを破棄しました *";
constexpr char16_t kHelpHeading[] = u"* helpを表示します *";
constexpr char16_t kTraceUsage[] = u"* trace on で通信内容を表示、trace off で表示をやめます *";

constexpr char16_t kFarewell[] =
    u"　　　 ∧＿∧\n"
    u"　　　（　´∀｀ ）\n"
    u"　　　（　つ　ﾏﾀﾈｰ!!　またね！☆\n"
    u"　 　) ) ）　ＢＹＥ！\n"
    u"　 （＿_)＿)　ﾉｼ ﾉｼ\n"
    u"～～～～～～～～～～～～～～～\n"
    u"さようなら…ＳＥＥ ＹＯＵ！ﾉｼ\n";

// The old module goes before the new one is tried, so a failed load leaves none loaded. The name
// is stored first, so reload can try it again after a failure. tokens[1] exists because the table
// asks for two tokens.
Next load_command(Session& session, Tokens& tokens) {
  unload_if_loaded(session);
  session.current_module = utf16_to_sjis(tokens[1].c_str());
  cmdShioriLoad(session, session.current_module);
  return Next::prompt;
}

// Unloading leaves current_module alone, so reload also works after unload.
Next reload_command(Session& session, Tokens&) {
  unload_if_loaded(session);
  cmdShioriLoad(session, session.current_module);
  return Next::prompt;
}

Next unload_command(Session& session, Tokens&) {
  unload_if_loaded(session);
  return Next::prompt;
}

// The ID and the tokens after it, as References, in a GET or NOTIFY.
Next send(Session& session, Tokens& tokens, bool getflg) {
  // With no module loaded, get and notify do nothing and print nothing.
  if (!session.host.isexist()) return Next::prompt;
  const std::string id = utf16_to_sjis(tokens[1].c_str());
  // Drops the command and the ID, so "get OnTest a b" leaves a and b as Reference0 and Reference1.
  // The ID must be copied out before this, and the caller's tokens are used up afterwards.
  tokens.erase(tokens.begin(), tokens.begin() + 2);
  const std::u16string answer = session.host.request(getflg, id.c_str(), std::move(tokens));
  stop_if_ending();  // an answer refused on the way out is no answer
  print_line(answer);
  return Next::prompt;
}

Next get_command(Session& session, Tokens& tokens) { return send(session, tokens, true); }

Next notify_command(Session& session, Tokens& tokens) { return send(session, tokens, false); }

Next help_command(Session&, Tokens&) {
  cmdHelp();
  return Next::prompt;
}

// The only handler that doesn't return Next::prompt. It leaves a loaded module as it is.
Next exit_command(Session&, Tokens&) {
  cmdEndAA();
  return Next::exit;
}

// "trace on" and "trace off"; any other word gets a line on how to use it.
Next trace_command(Session& session, Tokens& tokens) {
  // The table lets a bare "trace" through, so the second token may be absent; the empty word then
  // leads to the usage line.
  const std::u16string word = tokens.size() > 1 ? tokens[1] : u"";
  if (word == u"on" || word == u"off") {
    set_trace(session.host, word == u"on");
  } else {
    print_line(kTraceUsage);
  }
  return Next::prompt;
}

// In the help's order. The words differ, so the order decides nothing else.
constexpr Command kCommands[] = {
    {u"load", 2,
     u"■load (SHIORIファイル名)\n"
     u"　SHIORIを読み込みます。\n"
     u"　すでに読みこまれているSHIORIがある場合は破棄されます。",
     load_command},
    {u"reload", 1,
     u"■reload\n"
     u"　直前に読み込んだSHIORIを読み込み直します。",
     reload_command},
    {u"unload", 1,
     u"■unload\n"
     u"　SHIORIを破棄します。",
     unload_command},
    {u"get", 2,
     u"■get (イベントID) (Reference0) (Reference1) ...\n"
     u"　SHIORIにGETリクエストを送ります。\n"
     u"　Referenceに空白を含む値を指定したい時は\n"
     u"　ダブルクォートで囲んだ文字列が使えます。",
     get_command},
    {u"notify", 2,
     u"■notify (イベントID) (Reference0) (Reference1) ...\n"
     u"　SHIORIにNOTIFYリクエストを送ります。\n"
     u"　Referenceに空白を含む値を指定したい時は\n"
     u"　ダブルクォートで囲んだ文字列が使えます。",
     notify_command},
    {u"help", 1,
     u"■help\n"
     u"　この文章を表示します。",
     help_command},
    {u"exit", 1,
     u"■exit\n"
     u"　このプログラムを終了します。",
     exit_command},
    // palvane's own commands follow the original seven.
    {u"trace", 1,
     u"■trace (on|off)\n"
     u"　SHIORIとやり取りした内容をそのまま表示します(on)。\n"
     u"　offで表示をやめます。",
     trace_command},
};

}  // namespace

// The match is exact, letter case included, and extra tokens are let through. A known word with
// too few tokens, such as "get" alone, is ignored like an unknown one. `tokens` must not be empty,
// since front() is read at once.
Next dispatch(Session& session, Tokens& tokens) {
  for (const Command& command : kCommands) {
    if (tokens.front() == command.word && tokens.size() >= command.min_tokens) {
      return command.run(session, tokens);
    }
  }
  return Next::prompt;  // anything else is ignored without a word
}

void cmdShioriLoad(Session& session, std::string strShioriFileName) {
  CShiori& host = session.host;
  // The converted name is only for printing; the host gets the bytes as they came.
  const std::u16string name = sjis_to_utf16(strShioriFileName.c_str());
  if (!host.load(strShioriFileName.c_str(), "")) {
    print_line(kLoadFailedBefore + name + kLoadFailedAfter);
    host.unload();  // clears the failure, so a later load can be tried
    return;
  }
  print_line(kLoadedName + name);
  for (const char* probe : kProbes) {
    const std::u16string answer = host.request(true, probe, 0);
    stop_if_ending();
    // A probe answered with either of these prints no line, and the next probe is still sent.
    if (answer == kAnswer204 || answer == kAnswer400) continue;
    print_line(sjis_to_utf16(probe) + kProbeSeparator + answer);
  }
  print_line(kLoaded);
}

// Prints its message whether or not a module was loaded, so the commands come here through
// unload_if_loaded.
void cmdShioriUnLoad(Session& session) {
  session.host.unload();
  print_line(kUnloaded);
}

void cmdHelp() {
  print_line(kHelpHeading);
  // Without the flush the heading could sit in the buffer during the half-second pause and appear
  // together with the help text.
  terminal().flush();
  Sleep(500);
  for (const Command& command : kCommands) print_line(command.help);
}

void cmdEndAA() { print_line(kFarewell); }

std::string startup_module_name(const char* argument) {
  std::string name = DescriptDataRead(OpenTextFile(kDescriptorFile), kDescriptorKey);
  if (name.empty()) name = kDefaultModule;
  // Any argument that isn't null wins, even an empty one, because the fallback to the default name
  // has already been made.
  if (argument != nullptr) name = argument;
  return name;
}

void unload_if_loaded(Session& session) {
  if (session.host.isexist()) cmdShioriUnLoad(session);
}
