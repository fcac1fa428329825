/*
 * Turns the command line into an Options value and words the texts shown about it: usage, version
 * and complaints. The argc/argv form of parse_options wraps the arguments and hands them to the
 * vector form, which walks them once and gives each option to take_option. Parsing itself reports
 * nothing; an unknown option or a missing file name is only stored in the result. usage_problem
 * then judges the finished Options, but it does not look at `unknown`, so a caller has to check
 * that field separately.
 */
#include "console/options.h"

#include <cstring>

#include "console/messages.h"
#include "encoding/encoding.h"
#include "text/text.h"

namespace {

// The pieces join into one text, English first and then the same in Japanese, so a changed option
// needs its lines changed in both halves. The last line has no line break; whoever prints the text
// ends it.
constexpr char16_t kUsage[] =
    u"usage: palvane [options] [--] [module]\n"
    u"       palvane --check [--update] [--junit FILE] [--in-place] [-t] FILE...\n"
    u"\n"
    u"Loads the module (else the one descript.txt names, else shiori.dll) from the\n"
    u"current folder, asks it who it is, and sends it the requests typed at the prompt.\n"
    u"\n"
    u"  -t, --trace    show each request and response as they cross to the module,\n"
    u"                 with the time taken (microseconds) and the response's size\n"
    u"                 (bytes); at the prompt, \"trace on\" and \"trace off\"\n"
    u"  -V, --version  print the name and version, then end\n"
    u"  -h, --help     print this text, then end\n"
    u"  --             end of options: a module name may then begin with \"-\"\n"
    u"  --record FILE  write the session to FILE too, as the screen shows it, each\n"
    u"                 typed line after its prompt (standard error is not in it)\n"
    u"  --replay FILE  type the lines typed in FILE, a recorded session\n"
    u"  --check        start afresh for each FILE (a folder: the files in it), type\n"
    u"                 its lines and compare the output with it; a line ending in\n"
    u"                 \" (re)\" is a regular expression, \" (glob)\" a glob (* and ?).\n"
    u"                 Each FILE runs in a temporary copy of the current folder,\n"
    u"                 removed afterwards, so nothing the module saves stays.\n"
    u"                 Status 0: all match, 1: some differ, 2: a usage error\n"
    u"  --update       with --check: rewrite each FILE that differs with the output,\n"
    u"                 keeping the pattern lines that still match\n"
    u"  --junit FILE   with --check: write a JUnit XML report to FILE\n"
    u"  --in-place     with --check: run in the current folder itself, not a copy\n"
    u"\n"
    u"使い方: palvane [オプション] [--] [モジュール]\n"
    u"        palvane --check [--update] [--junit FILE] [--in-place] [-t] FILE...\n"
    u"\n"
    u"モジュール（省略時は descript.txt の指定、それもなければ shiori.dll）を\n"
    u"カレントフォルダから読み込んで基本情報を問い合わせ、プロンプトに入力した\n"
    u"リクエストを送ります。\n"
    u"\n"
    u"  -t, --trace    モジュールとやり取りしたリクエストと応答をそのまま表示し、\n"
    u"                 所要時間（マイクロ秒）と応答の大きさ（バイト）も示します\n"
    u"                 （プロンプトでは \"trace on\"・\"trace off\"）\n"
    u"  -V, --version  名前とバージョンを表示して終了します\n"
    u"  -h, --help     この説明を表示して終了します\n"
    u"  --             オプションの終わり: \"-\" で始まるモジュール名も指定できます\n"
    u"  --record FILE  画面に出たとおりのセッションを FILE にも書きます（入力した\n"
    u"                 行はプロンプトのあと。標準エラーは含みません）\n"
    u"  --replay FILE  記録したセッション FILE の入力行を順に入力します\n"
    u"  --check        FILE ごとに新しく起動して入力行を送り、出力を FILE と比べます\n"
    u"                 （フォルダなら中のファイル）。\" (re)\" で終わる行は正規表現、\n"
    u"                 \" (glob)\" で終わる行はグロブ（* と ?）です。各 FILE はカレント\n"
    u"                 フォルダの一時コピーの中で動き、コピーはあとで消すので、\n"
    u"                 モジュールが保存したものは残りません。\n"
    u"                 終了コード 0: すべて一致、1: 違いあり、2: 使い方の誤り\n"
    u"  --update       --check と一緒に: 違いのあった FILE を出力で書き直します\n"
    u"                 （まだ一致するパターン行はそのまま残します）\n"
    u"  --junit FILE   --check と一緒に: JUnit XML のレポートを FILE に書きます\n"
    u"  --in-place     --check と一緒に: コピーを作らずカレントフォルダで動かします";

// Whole words only: "-tV" or "--record=x" matches nothing here and ends up as an unknown option.
bool is(const char* arg, const char* short_name, const char* long_name) {
  return std::strcmp(arg, short_name) == 0 || std::strcmp(arg, long_name) == 0;
}

// "-" alone and "" are names, as before options existed.
bool looks_like_option(const char* arg) { return arg[0] == '-' && arg[1] != '\0'; }

// The option's place for its file name, or null when it takes none.
std::optional<std::filesystem::path>* file_of(Options& options, const char* arg) {
  // The pointer leads into the caller's own `options`, so writing through it sets the field. An
  // option added here gets its file name from take_option with no further code there.
  if (std::strcmp(arg, "--record") == 0) return &options.record;
  if (std::strcmp(arg, "--replay") == 0) return &options.replay;
  if (std::strcmp(arg, "--junit") == 0) return &options.junit;
  return nullptr;
}

// Handles the option at args[i]. `i` is a reference because an option with a file name uses up the
// next argument too: for "--record a.txt" with `i` at 1 it comes back as 2, and the caller's loop
// goes on at 3.
void take_option(Options& options, const std::vector<Argument>& args, std::size_t& i) {
  const char* arg = args[i].bytes.c_str();
  if (is(arg, "-h", "--help")) {
    options.help = true;
  } else if (is(arg, "-V", "--version")) {
    options.version = true;
  } else if (is(arg, "-t", "--trace")) {
    options.trace = true;
  } else if (std::strcmp(arg, "--check") == 0) {
    options.check = true;
  } else if (std::strcmp(arg, "--update") == 0) {
    options.update = true;
  } else if (std::strcmp(arg, "--in-place") == 0) {
    options.in_place = true;
  } else if (std::optional<std::filesystem::path>* file = file_of(options, arg)) {
    // The next argument is the file name whatever it looks like: "--record --check" records to a
    // file named "--check" and does not turn checking on. Given twice, an option keeps the later
    // file.
    if (i + 1 < args.size()) {
      *file = args[++i].path;
    } else {
      options.needs_file = arg;
    }
  } else if (options.unknown.empty()) {
    // Only the first unknown option is kept; later ones are passed over and parsing goes on.
    options.unknown = arg;
  }
}

}  // namespace

Options parse_options(const std::vector<Argument>& args) {
  Options options;
  bool options_ended = false;
  // Index 0 is the program's own name. An empty list skips the loop and gives the defaults.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const char* arg = args[i].bytes.c_str();
    // Only the first "--" ends the options. A second one is an ordinary argument, so "palvane --
    // --" names a module "--".
    if (!options_ended && std::strcmp(arg, "--") == 0) {
      options_ended = true;
    } else if (!options_ended && looks_like_option(arg)) {
      take_option(options, args, i);
    } else if (options.check) {
      // This depends on --check having been read already. In "a.txt --check" the first argument
      // becomes the module and the loop stops, so --check is not seen; in "--check a.txt -t b.txt"
      // both files are collected and -t still counts.
      options.files.push_back(args[i].path);
    } else {
      // Kept apart from `module` because an empty argument gets here too, and an empty string
      // alone could not tell it from no name at all.
      options.has_module = true;
      options.module = args[i].bytes;
      break;
    }
  }
  return options;
}

std::vector<Argument> arguments_of(int argc, char** argv) {
  std::vector<Argument> args;
  for (int i = 0; i < argc; ++i) args.push_back({argv[i], std::filesystem::path(argv[i])});
  return args;
}

Options parse_options(int argc, char** argv) { return parse_options(arguments_of(argc, argv)); }

// The checks run in order and only the first problem is told. "--check --junit" lacks both a
// report file and a session file, and the missing file name is what gets reported.
std::u16string usage_problem(const Options& options) {
  if (!options.needs_file.empty()) {
    // Only the three names file_of knows can be stored here, so the text needs no quoting.
    const std::u16string name = widen(options.needs_file);
    return message_text(name + u" needs a file name", name + u" にはファイル名が必要です");
  }
  if (options.check && options.files.empty()) {
    return message_text(u"--check needs at least one session file",
                        u"--check にはセッションファイルを指定してください");
  }
  // `junit` is tested for being given, not for its content: an empty file name after --junit still
  // counts.
  if (!options.check && (options.update || options.in_place || options.junit)) {
    return message_text(u"--update, --in-place and --junit go with --check",
                        u"--update・--in-place・--junit は --check と一緒に使います");
  }
  if (options.check && (options.record || options.replay)) {
    return message_text(u"--check does not go with --record or --replay",
                        u"--check は --record・--replay と一緒には使えません");
  }
  return u"";
}

std::u16string usage_text() { return kUsage; }

std::u16string version_text() { return u"palvane " + widen(PALVANE_VERSION); }

std::u16string unknown_option_text(const std::string& option) {
  // Unlike needs_file, this is whatever was typed, so it is quoted before it reaches the screen.
  const std::u16string name = quoted_name(option);
  return message_text(u"unknown option: " + name, u"不明なオプションです: " + name);
}
