#include "app/options.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "console/messages.h"
#include "encoding/encoding.h"
#include "text/text.h"

namespace {

constexpr char16_t kUsage[] =
    u"usage: palvane [options] [--] [module]\n"
    u"       palvane --check [options] FILE... [module]\n"
    u"\n"
    u"Loads the module (else the one descript.txt names, else shiori.dll) from the\n"
    u"current folder, asks it who it is, and sends it the requests typed at the prompt.\n"
    u"Options may come before or after the module.\n"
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
    u"  --check        start afresh for each FILE (a folder: its .txt files and those\n"
    u"                 of the folders below, less hidden ones and READMEs), type its\n"
    u"                 lines and compare the output with it; a line ending in\n"
    u"                 \" (re)\" is a regular expression, \" (glob)\" a glob (* and ?).\n"
    u"                 The argument ending in .dll, .so or .dylib is the module.\n"
    u"                 Each FILE runs in a temporary copy of the current folder,\n"
    u"                 removed afterwards, so nothing the module saves stays.\n"
    u"                 Status 0: all match, 1: some differ, 2: a usage error or a\n"
    u"                 file that cannot be read or written, 128+N: ended by signal N\n"
    u"  --update       with --check: rewrite each FILE that differs with the output,\n"
    u"                 keeping the pattern lines that still match\n"
    u"  --junit FILE   with --check: write a JUnit XML report to FILE\n"
    u"  --in-place     with --check: run in the current folder itself, not a copy\n"
    u"  --timeout SECONDS  with --check: a session still running then fails (120)\n"
    u"  -j N           with --check: run N sessions at once\n"
    u"  --shard I/N    with --check: run only the I-th of N equal shares of the files\n"
    u"  --keep         with --check: keep a failed session's temporary folder\n"
    u"\n"
    u"使い方: palvane [オプション] [--] [モジュール]\n"
    u"        palvane --check [オプション] FILE... [モジュール]\n"
    u"\n"
    u"モジュール（省略時は descript.txt の指定、それもなければ shiori.dll）を\n"
    u"カレントフォルダから読み込んで基本情報を問い合わせ、プロンプトに入力した\n"
    u"リクエストを送ります。オプションはモジュールの前にも後にも置けます。\n"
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
    u"                 （フォルダなら中と下のフォルダの .txt ファイル。隠しファイルと\n"
    u"                 README は除きます）。\" (re)\" で終わる行は正規表現、\n"
    u"                 \" (glob)\" で終わる行はグロブ（* と ?）です。.dll・.so・.dylib\n"
    u"                 で終わる引数はモジュールです。各 FILE はカレントフォルダの\n"
    u"                 一時コピーの中で動き、コピーはあとで消すので、\n"
    u"                 モジュールが保存したものは残りません。\n"
    u"                 終了コード 0: すべて一致、1: 違いあり、2: 使い方の誤りか\n"
    u"                 ファイルの読み書きの失敗、128+N: シグナル N で終了\n"
    u"  --update       --check と一緒に: 違いのあった FILE を出力で書き直します\n"
    u"                 （まだ一致するパターン行はそのまま残します）\n"
    u"  --junit FILE   --check と一緒に: JUnit XML のレポートを FILE に書きます\n"
    u"  --in-place     --check と一緒に: コピーを作らずカレントフォルダで動かします\n"
    u"  --timeout SECONDS  --check と一緒に: この秒数を過ぎたセッションは失敗（120）\n"
    u"  -j N           --check と一緒に: N 個のセッションを同時に動かします\n"
    u"  --shard I/N    --check と一緒に: ファイルを N 等分した I 番目だけを動かします\n"
    u"  --keep         --check と一緒に: 失敗したセッションの一時フォルダを残します";

// "-" alone and "" are names, as before options existed.
bool looks_like_option(const char* arg) { return arg[0] == '-' && arg[1] != '\0'; }

bool whole_number(const std::string& text, unsigned long max, unsigned& value) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const unsigned long n = std::stoul(text);
  if (n == 0 || n > max) return false;
  value = static_cast<unsigned>(n);
  return true;
}

// "I/N" with 1 <= I <= N.
bool shard_of(const std::string& text, unsigned& shard, unsigned& shards) {
  const std::size_t slash = text.find('/');
  return slash != std::string::npos && whole_number(text.substr(0, slash), 100000, shard) &&
         whole_number(text.substr(slash + 1), 100000, shards) && shard <= shards;
}

bool take_file(std::optional<std::filesystem::path>& file, const Argument& value) {
  file = value.path;
  return true;
}

const OptionRow* row_named(const std::string& arg) {
  for (const OptionRow& row : option_table()) {
    if (arg == row.name || (row.short_name != nullptr && arg == row.short_name)) return &row;
  }
  return nullptr;
}

void take_option(Options& options, const std::vector<Argument>& args, std::size_t& i) {
  const std::string& arg = args[i].bytes;
  const OptionRow* row = row_named(arg);
  if (row == nullptr) {
    if (options.unknown.empty()) options.unknown = arg;
    return;
  }
  const bool handed_on = row->with_check == WithCheck::handed_on;
  if (handed_on) options.session_options.push_back(args[i].path);
  if (row->flag != nullptr) {
    options.*row->flag = true;
  } else if (i + 1 >= args.size()) {
    options.needs_file = arg;
  } else {
    const Argument& value = args[++i];
    if (handed_on) options.session_options.push_back(value.path);
    if (!row->take_value(options, value) && options.bad_value.empty()) options.bad_value = arg;
  }
}

// A shared object's or a DLL's first bytes.
bool starts_as_library(const std::filesystem::path& path) {
  char head[4] = {};
  std::FILE* file = open_file(path, "rb");
  if (!file) return false;
  const std::size_t n = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  return (n == 4 && std::memcmp(head, "\x7f" "ELF", 4) == 0) || (n >= 2 && std::memcmp(head, "MZ", 2) == 0);
}

// Whether a --check argument names the module rather than a session file:
// "yaya.dll", "libaya5.so", "libaya5.so.1", or a library by its bytes.
bool names_library(const Argument& arg) {
  const std::string& name = arg.bytes;
  const std::size_t so = name.rfind(".so.");
  const bool versioned = so != std::string::npos &&
                         name.find_first_not_of("0123456789.", so + 4) == std::string::npos;
  return versioned || ends_with_ignoring_case(name, ".dll") || ends_with_ignoring_case(name, ".so") ||
         ends_with_ignoring_case(name, ".dylib") || starts_as_library(arg.path);
}

void take_module(Options& options, const Argument& arg) {
  options.second_module = options.has_module;
  options.has_module = true;
  options.module = arg.bytes;
  options.module_path = arg.path;
}

}  // namespace

Options parse_options(const std::vector<Argument>& args) {
  Options options;
  std::vector<const Argument*> names;  // the arguments that are no options
  bool options_ended = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const char* arg = args[i].bytes.c_str();
    if (!options_ended && std::strcmp(arg, "--") == 0) {
      options_ended = true;
    } else if (!options_ended && looks_like_option(arg)) {
      take_option(options, args, i);
    } else {
      names.push_back(&args[i]);
    }
  }
  for (const Argument* name : names) {
    if (options.check && !names_library(*name)) {
      options.files.push_back(name->path);
    } else if (options.check || !options.has_module) {
      take_module(options, *name);
    }
  }
  return options;
}

const std::vector<OptionRow>& option_table() {
  using With = WithCheck;
  static const std::vector<OptionRow> rows = {
      {"--help", "-h", With::own, &Options::help, nullptr},
      {"--version", "-V", With::own, &Options::version, nullptr},
      {"--trace", "-t", With::handed_on, &Options::trace, nullptr},
      {"--record", nullptr, With::refused, nullptr,
       [](Options& o, const Argument& v) { return take_file(o.record, v); }},
      {"--replay", nullptr, With::refused, nullptr,
       [](Options& o, const Argument& v) { return take_file(o.replay, v); }},
      {"--check", nullptr, With::own, &Options::check, nullptr},
      {"--update", nullptr, With::own, &Options::update, nullptr},
      {"--junit", nullptr, With::own, nullptr,
       [](Options& o, const Argument& v) { return take_file(o.junit, v); }},
      {"--in-place", nullptr, With::own, &Options::in_place, nullptr},
      {"--timeout", nullptr, With::own, nullptr,
       [](Options& o, const Argument& v) {
         unsigned seconds = 0;
         const bool ok = whole_number(v.bytes, 86400, seconds);
         o.timeout = seconds;
         return ok;
       }},
      {"--jobs", "-j", With::own, nullptr,
       [](Options& o, const Argument& v) { return whole_number(v.bytes, 64, o.jobs); }},
      {"--shard", nullptr, With::own, nullptr,
       [](Options& o, const Argument& v) { return shard_of(v.bytes, o.shard, o.shards); }},
      {"--keep", nullptr, With::own, &Options::keep, nullptr},
  };
  return rows;
}

std::vector<Argument> arguments_of(int argc, char** argv) {
  std::vector<Argument> args;
  for (int i = 0; i < argc; ++i) args.push_back({argv[i], std::filesystem::path(argv[i])});
  return args;
}

Options parse_options(int argc, char** argv) { return parse_options(arguments_of(argc, argv)); }

std::u16string usage_problem(const Options& options) {
  if (!options.needs_file.empty()) {
    const std::u16string name = widen(options.needs_file);
    return message_text(name + u" needs a file name", name + u" にはファイル名が必要です");
  }
  if (!options.bad_value.empty()) {
    const std::u16string name = widen(options.bad_value);
    return message_text(name + u" takes a whole number (--shard: I/N)",
                        name + u" には整数を指定してください（--shard は I/N）");
  }
  if (options.second_module) {
    return message_text(u"--check takes one module", u"--check に指定できるモジュールは一つです");
  }
  if (options.check && options.files.empty()) {
    return message_text(u"--check needs at least one session file",
                        u"--check にはセッションファイルを指定してください");
  }
  if (!options.check && (options.update || options.in_place || options.junit)) {
    return message_text(u"--update, --in-place and --junit go with --check",
                        u"--update・--in-place・--junit は --check と一緒に使います");
  }
  if (!options.check && (options.timeout || options.jobs != 1 || options.keep || options.shards != 1)) {
    return message_text(u"--timeout, -j, --keep and --shard go with --check",
                        u"--timeout・-j・--keep・--shard は --check と一緒に使います");
  }
  if (options.in_place && options.jobs > 1) {
    return message_text(u"-j does not go with --in-place: the sessions would share one folder",
                        u"-j は --in-place と一緒には使えません（セッションが同じフォルダを使うため）");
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
  const std::u16string name = quoted_name(option);
  return message_text(u"unknown option: " + name, u"不明なオプションです: " + name);
}
