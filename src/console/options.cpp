#include "console/options.h"

#include <cstring>

#include "encoding/encoding.h"
#include "text/text.h"

namespace {

constexpr char16_t kUsage[] =
    u"usage: palvane [options] [--] [module]\n"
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
    u"\n"
    u"使い方: palvane [オプション] [--] [モジュール]\n"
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
    u"  --             オプションの終わり: \"-\" で始まるモジュール名も指定できます";

bool is(const char* arg, const char* short_name, const char* long_name) {
  return std::strcmp(arg, short_name) == 0 || std::strcmp(arg, long_name) == 0;
}

// "-" alone and "" are names, as before options existed.
bool looks_like_option(const char* arg) { return arg[0] == '-' && arg[1] != '\0'; }

}  // namespace

Options parse_options(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && looks_like_option(argv[i]); ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) {
      ++i;
      break;
    }
    if (is(arg, "-h", "--help")) {
      options.help = true;
    } else if (is(arg, "-V", "--version")) {
      options.version = true;
    } else if (is(arg, "-t", "--trace")) {
      options.trace = true;
    } else if (options.unknown.empty()) {
      options.unknown = arg;
    }
  }
  if (i < argc) {
    options.has_module = true;
    options.module = argv[i];
  }
  return options;
}

std::u16string usage_text() { return kUsage; }

std::u16string version_text() { return u"palvane " + widen(PALVANE_VERSION); }

std::u16string unknown_option_text(const std::string& option) {
  const std::u16string name = file_name_to_utf16(option.c_str());
  return u"palvane: unknown option: " + name + u"\n" + u"palvane: 不明なオプションです: " + name;
}
