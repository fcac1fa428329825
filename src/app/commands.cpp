#include "app/commands.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <new>
#include <utility>

#include "app/call_log.h"
#include "app/explain.h"
#include "app/restart.h"
#include "app/tally.h"
#include "app/tokenizer.h"
#include "app/trace.h"
#include "console/messages.h"
#include "console/terminal.h"
#include "descriptor/descriptor.h"
#include "encoding/encoding.h"
#include "guards/ending.h"
#include "sessions/session_file.h"
#include "sessions/typing.h"
#include "text/text.h"

CShiori shiori("palvane");

namespace {

constexpr char kDescriptorFile[] = "descript.txt";
constexpr char kDescriptorKey[] = "shiori";
constexpr char kDefaultModule[] = "shiori.dll";
constexpr const char* kProbes[] = {"version", "ownerghostname", "craftman", "craftmanw"};
constexpr char16_t kDelimiter[] = u" ";
constexpr std::size_t kLongLine = 65536;
constexpr int kDeepestSource = 8;
constexpr long kMostRepeats = 1000000;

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

bool g_help_pause = true;

Next load_command(Prompt& prompt, Tokens& tokens) {
  unload_if_loaded(prompt);
  prompt.current_module = utf16_to_file_name(tokens[1].c_str());
  cmdShioriLoad(prompt, prompt.current_module);
  return Next::prompt;
}

// The command line of a palvane that goes on with this run: its switches,
// headers and call log as they are now, and `then`, the line to run once
// the module is loaded, if any.
std::vector<std::string> arguments_going_on(const Prompt& prompt, const std::u16string* then) {
  std::vector<std::string> args{prompt.program};
  if (trace_enabled()) args.emplace_back("--trace");
  if (prompt.talk.view) args.emplace_back("--view");
  if (prompt.talk.follow) args.emplace_back("--follow");
  if (prompt.watch.on()) args.emplace_back("--watch");
  if (prompt.host.start_charset() != Charset::shift_jis) {
    args.emplace_back("--charset");
    args.push_back(
        utf16_to_file_name(std::u16string(charset_name(prompt.host.start_charset())).c_str()));
  }
  for (const RequestHeader& header : prompt.host.headers()) {
    args.emplace_back("--header");
    args.push_back(utf16_to_file_name((header.name + u": " + header.value).c_str()));
  }
  if (prompt.log != nullptr) {
    args.emplace_back("--log");
    args.push_back(prompt.log->path().string());
  }
  if (then != nullptr) {
    args.emplace_back("--type");
    args.push_back(utf16_to_file_name(then->c_str()));
  }
  args.emplace_back("--");
  args.push_back(prompt.current_module);
  return args;
}

// The file holds a new build, but the old one stayed in memory and would
// answer: palvane starts anew instead, going on with the run, where it can
// (at a terminal, and not from inside a script, whose other lines would be
// lost).
void restart_for_new_build(Prompt& prompt, const std::u16string* then) {
  const std::u16string name = quoted_name(prompt.host.module_path());
  if (!prompt.program.empty() && prompt.source_depth == 0) {
    tell_user(message(Message::restarting, {name}));
    const std::vector<std::string> args = arguments_going_on(prompt, then);
    if (prompt.log != nullptr) {
      prompt.log->note(u"palvane starts anew: the module's file holds a new build");
      prompt.log->write_out();
    }
    terminal().flush();
    start_anew(args);  // returns only when it could not
  }
  tell_user(message(Message::restart_by_hand, {name}));
}

// reload, and a watch's reload before the line `then`: in place, unless the
// old build stayed in memory and its file now holds a new one.
void reload(Prompt& prompt, const std::u16string* then) {
  unload_if_loaded(prompt);
  if (prompt.host.runs_old_build()) restart_for_new_build(prompt, then);
  cmdShioriLoad(prompt, prompt.current_module);
}

Next reload_command(Prompt& prompt, Tokens&) {
  reload(prompt, nullptr);
  return Next::prompt;
}

Next unload_command(Prompt& prompt, Tokens&) {
  unload_if_loaded(prompt);
  return Next::prompt;
}

const Command* row_for(const Tokens& tokens);
void explain_ignored(const Tokens& tokens);

Message escape_message(EscapeMistake mistake) {
  switch (mistake) {
    case EscapeMistake::unknown:
      return Message::escape_unknown;
    case EscapeMistake::breaks_request:
      return Message::escape_breaks_request;
    default:
      return Message::escape_malformed;
  }
}

// Whether token `i` of the line being run was written in double quotes.
bool was_quoted(const Prompt& prompt, std::size_t i) {
  return i < prompt.quoted.size() && prompt.quoted[i];
}

// The References as they are sent: each $'…' token's escapes read, but for
// one written in double quotes, which is text as it stands. `first` is the
// first Reference's place in the line. False, after saying why, when one
// cannot be sent.
bool read_escapes(const Prompt& prompt, Tokens& references, std::size_t first) {
  std::u16string text;
  for (std::size_t i = 0; i < references.size(); ++i) {
    std::u16string& reference = references[i];
    if (was_quoted(prompt, first + i)) continue;
    if (!is_escaped_token(reference)) {
      if (reference.compare(0, 2, u"$'") == 0)
        tell_user(message(Message::escape_unclosed, {reference}));
      continue;
    }
    std::u16string_view at;
    const EscapeMistake mistake = unescape_token(reference, text, at);
    if (mistake != EscapeMistake::none) {
      tell_user(message(escape_message(mistake), {at, reference}));
      return false;
    }
    reference.swap(text);
  }
  return true;
}

// The answer's line, a large ASCII Value a block at a time.
void print_answer(const Answer& answer) {
  if (answer.ascii.empty()) return print_outside_line(answer.text);
  // At a terminal, its controls are escaped as any Value's.
  if (terminal().at_terminal()) return print_outside_line(answer_text(answer));
  terminal().write_ascii_line(answer.ascii);
}

// The ID and the tokens after it, as References, in a GET or NOTIFY.
Next send(Prompt& prompt, Tokens& tokens, bool get) {
  if (!prompt.host.isexist()) return Next::prompt;
  std::u16string typed_id = std::move(tokens[1]);
  tokens.erase(tokens.begin(), tokens.begin() + 2);
  if (!read_escapes(prompt, tokens, 2)) {
    if (prompt.tally != nullptr) prompt.tally->refuse();
    return Next::prompt;
  }
  // Following sends the References on, in OnTranslate.
  Tokens references = prompt.talk.follow ? tokens : Tokens();
  const auto start = std::chrono::steady_clock::now();
  const Answer answer = prompt.host.ask(get, typed_id, std::move(tokens));
  const auto took = std::chrono::steady_clock::now() - start;
  stop_if_ending();  // an answer refused on the way out is no answer
  print_answer(answer);
  explain_answer(answer.note, typed_id);
  if (prompt.tally != nullptr)
    prompt.tally->add(answer_text(answer),
                      std::chrono::duration_cast<std::chrono::microseconds>(took));
  after_answer(prompt.host, prompt.talk, answer,
               {get ? Source::get : Source::notify, std::move(typed_id), std::move(references)});
  return Next::prompt;
}

Next get_command(Prompt& prompt, Tokens& tokens) { return send(prompt, tokens, true); }

Next notify_command(Prompt& prompt, Tokens& tokens) { return send(prompt, tokens, false); }

Next help_command(Prompt&, Tokens&) {
  cmdHelp();
  return Next::prompt;
}

Next exit_command(Prompt&, Tokens&) {
  cmdEndAA();
  return Next::exit;
}

// "trace on" and "trace off"; any other word gets a line on how to use it.
Next trace_command(Prompt& prompt, Tokens& tokens) {
  const std::u16string word = tokens.size() > 1 ? tokens[1] : u"";
  if (word == u"on" || word == u"off") {
    set_trace(prompt.host, word == u"on");
    tell_user(message(word == u"on" ? Message::trace_on : Message::trace_off));
  } else {
    print_line(kTraceUsage);
  }
  return Next::prompt;
}

// The blank a Tab completion leaves after a word is no word.
void drop_trailing_blanks(Tokens& tokens) {
  while (tokens.size() > 1 && tokens.back().empty()) tokens.pop_back();
}

// "on" or "off" sets `flag` and says so; any other word is told the usage.
void switch_command(Tokens& tokens, bool& flag, Message on, Message off, Message usage) {
  drop_trailing_blanks(tokens);
  const std::u16string word = tokens.size() > 1 ? tokens[1] : u"";
  if (tokens.size() == 2 && (word == u"on" || word == u"off")) {
    flag = word == u"on";
    tell_user(message(flag ? on : off));
  } else {
    tell_user(message(usage));
  }
}

Next view_command(Prompt& prompt, Tokens& tokens) {
  switch_command(tokens, prompt.talk.view, Message::view_on, Message::view_off,
                 Message::usage_view);
  return Next::prompt;
}

Next follow_command(Prompt& prompt, Tokens& tokens) {
  switch_command(tokens, prompt.talk.follow, Message::follow_on, Message::follow_off,
                 Message::usage_follow);
  return Next::prompt;
}

Next choose_command(Prompt& prompt, Tokens& tokens) {
  drop_trailing_blanks(tokens);
  if (tokens.size() != 2) {
    tell_user(message(Message::usage_choose));
  } else {
    choose(prompt.host, prompt.talk, tokens[1], prompt.tally);
  }
  return Next::prompt;
}

// "header NAME VALUE" sets a header for the requests that follow, the value
// being the rest of the line; "header NAME" removes it; "header" lists them.
Next header_command(Prompt& prompt, Tokens& tokens) {
  CShiori& host = prompt.host;
  if (tokens.size() == 1) {
    for (const RequestHeader& header : host.headers())
      print_line(header.name + u": " + header.value);
    return Next::prompt;
  }
  const std::u16string& name = tokens[1];
  HeaderProblem problem = header_problem(name, u"");
  if (tokens.size() == 2) {
    if (problem == HeaderProblem::none) host.remove_header(name);
  } else {
    std::u16string value = tokens[2];
    for (std::size_t i = 3; i < tokens.size(); ++i) value += u" " + tokens[i];
    problem = host.set_header(name, std::move(value));
  }
  const std::u16string refusal = header_refusal(problem, name);
  if (!refusal.empty()) tell_user(refusal);
  return Next::prompt;
}

// "charset NAME" chooses the charset requests start in, at every load and
// after unload, and switches to it now: the person asks for it. "charset"
// alone says the current one and the chosen one.
Next charset_command(Prompt& prompt, Tokens& tokens) {
  CShiori& host = prompt.host;
  drop_trailing_blanks(tokens);
  Charset charset = Charset::shift_jis;
  if (tokens.size() == 1) {
    tell_user(message(Message::charset_now,
                      {charset_name(host.current_charset()), charset_name(host.start_charset())}));
  } else if (tokens.size() != 2) {
    tell_user(message(Message::usage_charset));
  } else if (!charset_called(tokens[1], charset)) {
    tell_user(message(Message::charset_unknown, {u"charset", tokens[1]}));
  } else {
    host.set_start_charset(charset);
    tell_user(message(Message::charset_set, {charset_name(charset)}));
  }
  return Next::prompt;
}

// A typed file name as the system names files: UTF-16 on Windows, the
// locale's bytes on POSIX.
std::filesystem::path typed_path(const std::u16string& name) {
  if constexpr (sizeof(std::filesystem::path::value_type) == sizeof(char16_t))
    return std::filesystem::path(name);
  return std::filesystem::path(utf16_to_file_name(name.c_str()));
}

// The request a file holds, sent as it stands; the answer printed as get's is.
Next send_file_command(Prompt& prompt, Tokens& tokens) {
  if (!prompt.host.isexist()) return Next::prompt;
  const std::filesystem::path path = typed_path(tokens[1]);
  std::string bytes;
  bool read = false;
  try {
    read = read_file(path, bytes);
  } catch (const std::bad_alloc&) {
  }
  if (!read) {
    cannot_read(path);
    if (prompt.tally != nullptr) prompt.tally->refuse();  // each run would fail alike
    return Next::prompt;
  }
  const auto start = std::chrono::steady_clock::now();
  const Answer answer = prompt.host.ask_raw(std::move(bytes));
  const auto took = std::chrono::steady_clock::now() - start;
  stop_if_ending();
  print_answer(answer);
  explain_answer(answer.note, tokens[1]);
  if (prompt.tally != nullptr)
    prompt.tally->add(answer_text(answer),
                      std::chrono::duration_cast<std::chrono::microseconds>(took));
  after_answer(prompt.host, prompt.talk, answer, {Source::file, u"", {}});
  return Next::prompt;
}

// A file name's bytes as the system names files: UTF-16 on Windows.
std::filesystem::path file_name_path(const std::string& bytes) {
  if constexpr (sizeof(std::filesystem::path::value_type) == sizeof(char16_t))
    return std::filesystem::path(file_name_to_utf16(bytes.c_str()));
  return std::filesystem::path(bytes);
}

// The folder the module is loaded from, where it reads its files.
std::filesystem::path module_folder(Prompt& prompt) {
  const std::string path = prompt.host.module_path();
  const std::string folder =
      path.empty() ? prompt.folder : path.substr(0, path.find_last_of(kFolderEnds) + 1);
  return file_name_path(folder.empty() ? "." : folder);
}

// Once the module has run: what it wrote itself is no change. A module
// unloaded on purpose is not loaded again; one whose load failed is.
void settle_watch(Prompt& prompt) {
  CShiori& host = prompt.host;
  if (!host.isexist() && host.last_load().failure.problem == LoadProblem::none)
    return prompt.watch.forget();
  if (prompt.watch.take(module_folder(prompt))) return;
  tell_user(message(Message::watch_too_many,
                    {quoted_path(prompt.watch.folder()), decimal(kMostWatched)}));
  prompt.watch.set(false);
}

// Before `line`, which sends a request: a file changed since the module last
// ran reloads it, as `reload` does.
void reload_if_changed(Prompt& prompt, const std::u16string& line) {
  const std::optional<FolderChange> change = prompt.watch.changed();
  if (!change) return;
  const std::u16string file = quoted_path(change->file);
  tell_user(change->others == 0 ? message(Message::watch_changed, {file})
                                : message(Message::watch_changed_more,
                                          {file, decimal(static_cast<long long>(change->others))}));
  reload(prompt, &line);
  settle_watch(prompt);
}

void set_watch(Prompt& prompt, bool on) {
  if (on == prompt.watch.on()) return;
  prompt.watch.set(on);
  if (on) settle_watch(prompt);
}

// "watch on" and "watch off".
Next watch_command(Prompt& prompt, Tokens& tokens) {
  const std::u16string word = tokens.size() > 1 ? tokens[1] : u"";
  if (word != u"on" && word != u"off") {
    tell_user(message(Message::usage_watch));
    return Next::prompt;
  }
  set_watch(prompt, word == u"on");
  if (prompt.watch.on()) {
    tell_user(message(Message::watch_on, {quoted_path(module_folder(prompt))}));
  } else if (word == u"off") {
    tell_user(message(Message::watch_off));
  }
  return Next::prompt;
}

// A line that would do nothing typed, or a comment.
bool runs_nothing(const std::u16string& line) {
  return line.find_first_not_of(u' ') == std::u16string::npos || line.front() == u'#';
}

// Runs each of `lines` as if typed, shown after a prompt of one ">" more
// than the line that ran them: the extra ">" keeps a replayed session from
// taking a shown line for a typed one.
Next run_script(Prompt& prompt, Lines& lines) {
  const std::u16string mark(static_cast<std::size_t>(prompt.source_depth) + 1, u'>');
  Tokens tokens;
  for (std::u16string& line : lines) {
    stop_if_ending();
    if (terminal().broken()) break;
    if (runs_nothing(line)) continue;
    print_line(mark + line);
    if (run_line(prompt, line, tokens) == Next::exit) return Next::exit;
  }
  return Next::prompt;
}

Next source_command(Prompt& prompt, Tokens& tokens) {
  const std::filesystem::path path = typed_path(tokens[1]);
  const bool too_deep = prompt.source_depth >= kDeepestSource;
  SessionFile script;
  if (!too_deep && read_session_file(path, script)) {
    ++prompt.source_depth;
    const Next next = run_script(prompt, script.lines);
    --prompt.source_depth;
    return next;
  }
  if (too_deep) {
    tell_user(message(Message::source_too_deep, {quoted_path(path), decimal(kDeepestSource)}));
  } else {
    cannot_read(path);
  }
  if (prompt.tally != nullptr) prompt.tally->refuse();  // each run would fail alike
  return Next::prompt;
}

// "repeat N COMMAND ...": the command N times, each answer printed as it
// comes, then a tally of the answers on standard error.
Next repeat_command(Prompt& prompt, Tokens& tokens) {
  const long times = static_cast<long>(count_in(std::u16string_view(tokens[1]), kMostRepeats));
  if (times == 0) {
    tell_user(message(Message::repeat_count, {tokens[1], decimal(kMostRepeats)}));
    return Next::prompt;
  }
  const Tokens command(tokens.begin() + 2, tokens.end());
  const std::vector<bool> quoted(
      prompt.quoted.begin() + std::min<std::size_t>(2, prompt.quoted.size()), prompt.quoted.end());
  if (command.front().empty() && command.size() > 1 && !was_quoted(prompt, 2)) {
    tell_user(message(Message::two_blanks, {tokens.front()}));
    return Next::prompt;
  }
  // A line no row takes would be told so every time.
  if (row_for(command) == nullptr) {
    explain_ignored(command);
    return Next::prompt;
  }
  // A repeat inside a repeat counts into the outer one's tally, which tells
  // of every answer.
  AnswerTally own;
  AnswerTally& tally = prompt.tally != nullptr ? *prompt.tally : own;
  AnswerTally* const outer = std::exchange(prompt.tally, &tally);
  Next next = Next::prompt;
  Tokens run;
  long runs = 0;
  while (runs < times && next == Next::prompt && !tally.refused() && !terminal().broken()) {
    stop_if_ending();
    run = command;
    prompt.quoted = quoted;
    next = dispatch(prompt, run);
    ++runs;
  }
  prompt.tally = outer;
  if (outer == nullptr && next == Next::prompt && !tally.refused())
    tally.report(static_cast<std::size_t>(runs));
  return next;
}

// Whether a line sends the module a request: get, notify, send, choose, or a
// repeat of one of them.
bool sends_request(const Tokens& tokens) {
  const Command* command = row_for(tokens);
  if (command == nullptr) return false;
  if (command->run == repeat_command)
    return sends_request(Tokens(tokens.begin() + 2, tokens.end()));
  return command->run == get_command || command->run == notify_command ||
         command->run == send_file_command || command->run == choose_command;
}

// In the help's order. The words differ, so the order decides nothing else.
constexpr Command kCommands[] = {
    {kLoadWord, 2,
     u"■load (SHIORIファイル名)\n"
     u"　SHIORIを読み込みます。\n"
     u"　すでに読みこまれているSHIORIがある場合は破棄されます。",
     load_command, Message::usage_load},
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
     get_command, Message::usage_get},
    {u"notify", 2,
     u"■notify (イベントID) (Reference0) (Reference1) ...\n"
     u"　SHIORIにNOTIFYリクエストを送ります。\n"
     u"　Referenceに空白を含む値を指定したい時は\n"
     u"　ダブルクォートで囲んだ文字列が使えます。",
     notify_command, Message::usage_notify},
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
    {u"watch", 1,
     u"■watch (on|off)\n"
     u"　SHIORIのフォルダとその下のファイルが変わったら、次のリクエストの前に\n"
     u"　SHIORIを読み込み直します(on)。offでやめます。",
     watch_command},
    {u"header", 1,
     u"■header (ヘッダ名) (値)\n"
     u"　以後のリクエストにヘッダを加えます。SecurityLevelとSenderは\n"
     u"　palvaneの行を置き換えます。値を省くとそのヘッダを除き、\n"
     u"　headerだけで設定したヘッダを表示します。",
     header_command},
    {u"charset", 1,
     u"■charset (UTF-8|Shift_JIS)\n"
     u"　リクエストを送る文字コードを選びます。読み込むたびと\n"
     u"　unloadのあともこの文字コードから始めます。\n"
     u"　charsetだけで今の文字コードを表示します。",
     charset_command},
    {u"send", 2,
     u"■send (ファイル名)\n"
     u"　ファイルに書いたリクエストをそのままSHIORIに送ります。",
     send_file_command, Message::usage_send},
    {u"source", 2,
     u"■source (ファイル名)\n"
     u"　ファイルの各行を入力したのと同じように実行します。\n"
     u"　実行する行は >> のあとに表示します。#で始まる行と空行は飛ばします。",
     source_command, Message::usage_source},
    {u"repeat", 3,
     u"■repeat (回数) (コマンド) ...\n"
     u"　コマンドを指定の回数(1～1000000)くり返して応答をすべて表示し、\n"
     u"　応答の件数・種類・多いもの・所要時間を標準エラーにまとめます。",
     repeat_command, Message::usage_repeat},
    {u"view", 1,
     u"■view (on|off)\n"
     u"　応答のトークをバルーンに出るとおりに標準エラーに表示します(on)。\n"
     u"　キャラクターごとの発言、サーフェス、選択肢の番号などを示します。",
     view_command},
    {kChooseWord, 2,
     u"■choose (番号)\n"
     u"　直前のトークの選択肢・アンカーを選び、ベースウェアと同じイベントを\n"
     u"　送ります(OnChoiceSelectEx、OnChoiceSelect など)。",
     choose_command, Message::usage_choose},
    {u"follow", 1,
     u"■follow (on|off)\n"
     u"　GETの応答のあと、ベースウェアと同じようにOnTranslateと、\n"
     u"　\\![raise]・\\![notify]・\\![embed]の指すイベントを送ります(on)。",
     follow_command},
};

// The $'…' References are palvane's own words, so they have an entry of
// their own after the commands rather than lines in get's and notify's.
constexpr char16_t kEscapesHelp[] =
    u"■$'…' (Referenceの書き方)\n"
    u"　getとnotifyのReferenceを $'a\\x01b' のように $'…' で囲むと\n"
    u"　\\xHH \\uHHHH \\t \\\\ \\' が使えます(空白は \\x20。CR・LF・ゼロは送れません)。";

bool is_command(std::u16string_view word) {
  return std::any_of(std::begin(kCommands), std::end(kCommands),
                     [word](const Command& command) { return command.word == word; });
}

// A command word run together with what follows by a blank that does not
// separate: a tab or a full-width space.
bool joined_by_other_blank(std::u16string_view word) {
  const std::size_t blank = word.find_first_of(u"\t\u3000");
  return blank != std::u16string_view::npos && is_command(word.substr(0, blank));
}

// Why a line that no row took was ignored, when it looks like an attempt at a
// command; an empty line and a line of spaces are none.
void explain_ignored(const Tokens& tokens) {
  const std::u16string& word = tokens.front();
  if (word.empty()) {
    const bool blank = std::all_of(tokens.begin(), tokens.end(),
                                   [](const std::u16string& token) { return token.empty(); });
    if (!blank) tell_user(message(Message::leading_blank));
    return;
  }
  for (const Command& command : kCommands) {
    if (word == command.word && command.usage) return tell_user(message(*command.usage));
  }
  if (joined_by_other_blank(word)) return tell_user(message(Message::wrong_separator, {word}));
  const std::u16string_view nearest = nearest_command(word);
  if (!nearest.empty()) return tell_user(message(Message::unknown_command_near, {word, nearest}));
  tell_user(message(Message::unknown_command, {word}));
}

// Whether the word a command needs first (a file, an ID, a number, a
// setting) is empty because two blanks stand in a row. A blank at the end
// leaves an empty last token on purpose, and "" is an empty word typed.
bool left_empty(const Prompt& prompt, const Command& command, const Tokens& tokens) {
  const bool takes_word = command.run != reload_command && command.run != unload_command &&
                          command.run != help_command && command.run != exit_command;
  return takes_word && tokens.size() > 2 && tokens[1].empty() && !was_quoted(prompt, 1);
}

const Command* row_for(const Tokens& tokens) {
  for (const Command& command : kCommands) {
    if (tokens.front() == command.word && tokens.size() >= command.min_tokens) return &command;
  }
  return nullptr;
}

}  // namespace

std::u16string_view nearest_command(std::u16string_view word) {
  const std::u16string lower = ascii_lower(word);
  // A short word is close by one slip only; a longer one may take two.
  std::size_t best = (lower.size() <= 4 ? 1 : 2) + 1;
  std::u16string_view nearest;
  for (const Command& command : kCommands) {
    const std::size_t distance = edit_distance(lower, command.word);
    if (distance < best) {
      best = distance;
      nearest = command.word;
    }
  }
  return nearest;
}

Next dispatch(Prompt& prompt, Tokens& tokens) {
  if (const Command* command = row_for(tokens)) {
    if (!left_empty(prompt, *command, tokens)) return command->run(prompt, tokens);
    tell_user(message(Message::two_blanks, {command->word}));
    if (prompt.tally != nullptr) prompt.tally->refuse();  // each run would be told alike
    return Next::prompt;
  }
  explain_ignored(tokens);  // on standard error; the line is ignored as ever
  return Next::prompt;
}

Next run_line(Prompt& prompt, std::u16string& line, Tokens& tokens) {
  // Typed, piped, replayed or sourced, such a line would reach the module
  // with a line of its request cut or ended.
  if (line.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string::npos) {
    tell_user(message(Message::line_breaks_request));
    if (prompt.tally != nullptr) prompt.tally->refuse();
    return Next::prompt;
  }
  // Kept for a watch's reload that starts palvane anew, to run there.
  const std::u16string typed = prompt.watch.on() ? line : std::u16string();
  try {
    str_split(std::move(line), kDelimiter, tokens);
    // The tokens hold the text now; a long line's storage goes back.
    if (line.size() > kLongLine) std::u16string().swap(line);
    str_dq_fix(tokens, kDelimiter, prompt.quoted);
  } catch (const std::bad_alloc&) {
    Tokens().swap(tokens);
    prompt.quoted.clear();
    refuse_line(line, kLongestLine);
    return Next::prompt;
  }
  // A request reaches the module as the files now are; what the module
  // itself writes meanwhile does not count as a change.
  if (prompt.watch.on() && sends_request(tokens) && !left_empty(prompt, *row_for(tokens), tokens))
    reload_if_changed(prompt, typed);
  const unsigned long calls = prompt.host.module_calls();
  const Next next = dispatch(prompt, tokens);
  if (prompt.watch.on() && prompt.host.module_calls() != calls) settle_watch(prompt);
  return next;
}

std::vector<std::u16string_view> command_words() {
  std::vector<std::u16string_view> words;
  for (const Command& command : kCommands) words.push_back(command.word);
  return words;
}

namespace {

// An identity answer that says something: 204, 400, No Content and an empty
// Value say nothing (err has told its own reason).
bool has_content(const Answer& answer) {
  if (answer.has_value) return !answer.text.empty() || !answer.ascii.empty();
  return answer.text != kAnswer204 && answer.text != kAnswer400 && answer.text != kAnswerNoContent;
}

}  // namespace

void cmdShioriLoad(Prompt& prompt, std::string strShioriFileName) {
  CShiori& host = prompt.host;
  const std::u16string name = file_name_to_utf16(strShioriFileName.c_str());
  const bool loaded = host.load(strShioriFileName.c_str(), prompt.folder);
  const LoadReport report = host.last_load();
  explain_load(report, host.module_path(), strShioriFileName);
  if (!loaded) {
    print_line(kLoadFailedBefore + name + kLoadFailedAfter);
    host.unload();  // clears the failure, so a later load can be tried
    return;
  }
  print_line(kLoadedName + name);
  bool answered = false;
  for (const char* probe : kProbes) {
    const Answer answer = host.ask(true, probe, {});
    stop_if_ending();
    const std::u16string id = sjis_to_utf16(probe);
    if (answer.text != kAnswer204 && answer.text != kAnswer400)
      print_outside_line(id + kProbeSeparator + answer.text);
    explain_answer(answer.note, id);
    answered = answered || has_content(answer);
  }
  print_line(kLoaded);
  explain_load_result(report, strShioriFileName);
  // A module whose load returned FALSE has said so already.
  if (!answered && report.load_result) tell_user(message(Message::identity_all_empty));
}

void cmdShioriUnLoad(Prompt& prompt) {
  prompt.host.unload();
  print_line(kUnloaded);
}

void cmdHelp() {
  print_line(kHelpHeading);
  terminal().flush();
  if (g_help_pause) Sleep(500);
  for (const Command& command : kCommands) print_line(command.help);
  print_line(kEscapesHelp);
}

void set_help_pause(bool on) { g_help_pause = on; }

void cmdEndAA() { print_line(kFarewell); }

std::string start_folder() {
  std::string folder;
  return current_directory(folder) ? folder + kPathSeparator : std::string();
}

std::string startup_module_name(const char* argument) {
  std::string name = DescriptDataRead(OpenTextFile(kDescriptorFile), kDescriptorKey);
  if (name.empty()) name = kDefaultModule;
  if (argument != nullptr) name = argument;
  return name;
}

void unload_if_loaded(Prompt& prompt) {
  if (!prompt.host.isexist()) return;
  cmdShioriUnLoad(prompt);
  if (prompt.host.module_stayed())
    tell_user(message(Message::module_stayed, {quoted_name(prompt.host.module_path())}));
}

void unload_on_the_way_out(Prompt& prompt) {
  if (prompt.host.isexist()) cmdShioriUnLoad(prompt);
}

void hint_descriptor_charset(CShiori& host) {
  if (host.current_charset() == Charset::shift_jis &&
      names_utf8_charset(OpenTextFile(kDescriptorFile)))
    tell_user(message(Message::descriptor_utf8));
}

void start_watching(Prompt& prompt) { set_watch(prompt, true); }
