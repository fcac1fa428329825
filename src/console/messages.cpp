// Every message in both languages, side by side, so that neither is forgotten.
#include "console/messages.h"

#include <iterator>

#include "console/terminal.h"
#include "encoding/encoding.h"
#include "platform/locale.h"
#include "text/text.h"

namespace {

// One row of the message table. Both texts are views of string literals, which last as long as the
// program, so a row owns nothing and the whole table can be built at compile time. A view of a
// string made at run time would not do here. A new message needs an enumerator and a row holding
// both texts, put at the same place in the enum and in the table.
struct Text {
  // Read only by rows_in_order(), at compile time. message_in() finds a row by its position and
  // never looks at this field, so the id serves as the proof that the position is right.
  Message id;
  // A template for fill(): {0} stands for the first argument, {1} for the second, and so on. The
  // numbers are shared with the Japanese text, because message_in() hands the same argument list
  // to whichever of the two it picks. Renumbering a placeholder here means renumbering it there
  // and at the callers.
  std::u16string_view english;
  // The placeholders may come in another order than in the English, since they are found by number
  // and not by position. In check_timed_out_in_call the English runs {0}, {1}, {2}, {3} while the
  // Japanese runs {0}, {2}, {3}, {1}, and both take the seconds from argument 1.
  std::u16string_view japanese;
};

// The index is the enum value, so a row's place matters as much as its text. Adjacent literals are
// joined with nothing between them, so an English text split over two source lines needs its space
// inside one of the pieces. Some rows are fragments to be set into or after other text:
// during_request starts with its own space in English and without one in Japanese, and crashed
// ends in a colon and a space for what follows. Line breaks inside a text, as in usage, reach the
// output as they are, because fill() escapes only the arguments.
constexpr Text kTexts[] = {
    {Message::load_no_folder, u"palvane: cannot load {0}: the current folder cannot be read",
     u"palvane: {0} を読み込めません: カレントフォルダを取得できません"},
    {Message::load_not_found, u"palvane: cannot load {0}: no such file",
     u"palvane: {0} を読み込めません: ファイルがありません"},
    {Message::load_unreadable, u"palvane: cannot load {0}: the file cannot be read ({1})",
     u"palvane: {0} を読み込めません: ファイルを読めません（{1}）"},
    {Message::load_not_a_library,
     u"palvane: cannot load {0}: not a library (neither a DLL nor an ELF shared object)",
     u"palvane: {0} を読み込めません: ライブラリではありません（DLL でも ELF "
     u"共有ライブラリでもありません）"},
    {Message::load_wrong_machine,
     u"palvane: cannot load {0}: built as {1}, but this palvane needs {2}",
     u"palvane: {0} を読み込めません: {1} としてビルドされていますが、この palvane には {2} "
     u"が必要です"},
    {Message::load_missing_library,
     u"palvane: cannot load {0}: a library it needs cannot be found: {1}",
     u"palvane: {0} を読み込めません: 必要なライブラリが見つかりません: {1}"},
    {Message::load_folder_not_in_code_page,
     u"palvane: cannot load {0}: the current folder's name has characters that the ANSI code "
     u"page cannot write; move the module to a folder whose name it can",
     u"palvane: {0} を読み込めません: カレントフォルダの名前に ANSI コードページで書けない文字が"
     u"あります。そうした文字のない名前のフォルダに移してください"},
    {Message::load_refused, u"palvane: cannot load {0}: {1}",
     u"palvane: {0} を読み込めません: {1}"},
    {Message::load_missing_export, u"palvane: cannot load {0}: it does not export {1}",
     u"palvane: {0} を読み込めません: {1} をエクスポートしていません"},
    {Message::load_no_memory, u"palvane: cannot load {0}: out of memory",
     u"palvane: {0} を読み込めません: メモリが足りません"},
    {Message::windows_name_hint,
     u"; on this system give the module built for it, a .so file (such as {0})",
     u"。このシステムでは、そのために作った .so ファイルを指定してください（例: {0}）"},
    {Message::load_returned_false,
     u"palvane: {0}: load returned FALSE, so the module says it could not start; it stays loaded",
     u"palvane: {0}: load が FALSE を返しました（モジュールが初期化に失敗したと報告しています）。"
     u"読み込んだままにします"},
    {Message::identity_all_empty,
     u"palvane: the module's answers to the four identity questions (version, ownerghostname, "
     u"craftman, craftmanw) all say nothing, so it may not have started properly (a YAYA ghost "
     u"then runs without its dictionaries); its own log or error output may say why",
     u"palvane: 4 つの識別の問い合わせ（version・ownerghostname・craftman・craftmanw）への"
     u"モジュールの応答がどれも空だったため、正しく起動できていないのかもしれません（YAYA "
     u"のゴーストはこのとき辞書なしで動きます）。モジュール自身のログやエラー出力に理由が"
     u"あるかもしれません"},
    {Message::trace_load,
     u"palvane: trace: loaded {0}; handed over the directory {1} ({2} bytes); load returned {3}",
     u"palvane: trace: {0} を読み込みました。ディレクトリ {1}（{2} バイト）を渡し、load は {3} "
     u"を返しました"},
    {Message::answer_empty, u"palvane: {0}: the answer is empty", u"palvane: {0}: 応答が空です"},
    {Message::answer_no_block,
     u"palvane: {0}: err: request returned no response block (length {1})",
     u"palvane: {0}: err: request が応答のブロックを返しませんでした（長さ {1}）"},
    {Message::answer_negative_length,
     u"palvane: {0}: err: request reported a negative length ({1}), so nothing was read",
     u"palvane: {0}: err: request が負の長さ（{1}）を返したため、応答を読んでいません"},
    {Message::answer_zero_byte,
     u"palvane: {0}: a zero byte at offset {1} ends the answer early; what follows it is ignored",
     u"palvane: {0}: 応答のオフセット {1} にゼロのバイトがあり、そこで応答が終わっています。"
     u"それ以降は無視しました"},
    {Message::answer_no_status_line,
     u"palvane: {0}: the answer has no status line such as \"SHIORI/3.0 200 OK\": {1}",
     u"palvane: {0}: 応答に \"SHIORI/3.0 200 OK\" のようなステータス行がありません: {1}"},
    {Message::answer_no_crlf, u"palvane: {0}: a line of the answer does not end with CR LF: {1}",
     u"palvane: {0}: 応答の行が CR LF で終わっていません: {1}"},
    {Message::answer_header_without_colon,
     u"palvane: {0}: a header line of the answer has no \": \": {1}",
     u"palvane: {0}: 応答のヘッダ行に \": \" がありません: {1}"},
    {Message::answer_no_empty_line,
     u"palvane: {0}: the answer's headers are not closed by an empty line",
     u"palvane: {0}: 応答のヘッダのあとに空行がありません"},
    {Message::answer_after_end, u"palvane: {0}: text after the answer's empty line is ignored: {1}",
     u"palvane: {0}: 応答の空行のあとの内容は無視しました: {1}"},
    {Message::answer_value_without_charset,
     u"palvane: {0}: err: the answer has a Value but no Charset, so it cannot be decoded",
     u"palvane: {0}: err: 応答に Value がありますが Charset がないため、文字コードがわかりません"},
    {Message::answer_charset_case,
     u"palvane: {0}: err: the answer has a Value but no Charset; header names are "
     u"case-sensitive, and \"{1}\" is not Charset",
     u"palvane: {0}: err: 応答に Value がありますが Charset がありません。ヘッダ名は大文字と"
     u"小文字を区別します（\"{1}\" は Charset ではありません）"},
    {Message::answer_status, u"palvane: {0}: the module answered \"{1}\"{2}",
     u"palvane: {0}: モジュールの応答は \"{1}\" です{2}"},
    {Message::answer_unknown_charset,
     u"palvane: {0}: Charset \"{1}\" is neither Shift_JIS nor UTF-8; the Value was read as {2}",
     u"palvane: {0}: Charset \"{1}\" は Shift_JIS でも UTF-8 でもありません。Value は {2} として"
     u"読みました"},
    {Message::answer_error_entries,
     u"palvane: {0}: the module answered \"{1}\"; its ErrorLevel and ErrorDescription hold {2} "
     u"entries:",
     u"palvane: {0}: モジュールの応答は \"{1}\" です。ErrorLevel と ErrorDescription の項目は {2} "
     u"個です:"},
    {Message::answer_error_entry, u"palvane: {0}:   {1}: {2}", u"palvane: {0}:   {1}：{2}"},
    {Message::answer_error_no_level, u"palvane: {0}:   (no ErrorLevel): {1}",
     u"palvane: {0}:   （ErrorLevel なし）：{1}"},
    {Message::answer_error_no_description, u"palvane: {0}:   {1}: (no ErrorDescription)",
     u"palvane: {0}:   {1}：（ErrorDescription なし）"},
    {Message::unknown_command, u"palvane: unknown command \"{0}\"; help lists the commands",
     u"palvane: \"{0}\" というコマンドはありません。help でコマンドの一覧を表示します"},
    {Message::unknown_command_near, u"palvane: unknown command \"{0}\"; did you mean \"{1}\"?",
     u"palvane: \"{0}\" というコマンドはありません。\"{1}\" のことですか？"},
    {Message::leading_blank,
     u"palvane: the line begins with a space, so it is ignored; a command starts the line",
     u"palvane: 行頭に空白があるため無視しました。コマンドは行頭から書きます"},
    {Message::wrong_separator,
     u"palvane: unknown command \"{0}\"; only a half-width space separates words (not a tab or a "
     u"full-width space)",
     u"palvane: \"{0}\" というコマンドはありません。区切りになるのは半角スペースだけです"
     u"（タブや全角スペースは区切りになりません）"},
    {Message::line_breaks_request,
     u"palvane: the line holds a CR, LF or zero byte, which would break the lines of a request, "
     u"so it is ignored",
     u"palvane: 行に CR・LF・ゼロのバイトがあり、リクエストの行が崩れるため無視しました"},
    {Message::usage_load, u"palvane: usage: load FILE",
     u"palvane: 使い方: load (SHIORIファイル名)"},
    {Message::usage_get, u"palvane: usage: get ID [REFERENCE0] [REFERENCE1] ...",
     u"palvane: 使い方: get (イベントID) (Reference0) (Reference1) ..."},
    {Message::usage_notify, u"palvane: usage: notify ID [REFERENCE0] [REFERENCE1] ...",
     u"palvane: 使い方: notify (イベントID) (Reference0) (Reference1) ..."},
    {Message::trace_on, u"palvane: trace on: every exchange with the module is shown",
     u"palvane: trace on: モジュールとのやり取りを表示します"},
    {Message::trace_off, u"palvane: trace off", u"palvane: trace off: 表示をやめます"},
    {Message::usage_watch, u"palvane: usage: watch on|off", u"palvane: 使い方: watch on|off"},
    {Message::watch_on,
     u"palvane: watch on: when a file in {0} or below it has changed, the module is reloaded "
     u"before the next request",
     u"palvane: watch on: {0} とその下のファイルが変わると、次のリクエストの前にモジュールを"
     u"読み込み直します"},
    {Message::watch_off, u"palvane: watch off", u"palvane: watch off: 監視をやめます"},
    {Message::watch_changed, u"palvane: watch: {0} has changed, so the module is reloaded",
     u"palvane: watch: {0} が変わったため、モジュールを読み込み直します"},
    {Message::watch_changed_more,
     u"palvane: watch: {0} and {1} other file(s) have changed, so the module is reloaded",
     u"palvane: watch: {0} ほか {1} 個のファイルが変わったため、モジュールを読み込み直します"},
    {Message::watch_too_many,
     u"palvane: watch: {0} holds more than {1} files and folders, too many to look at before "
     u"each request, so it is not watched",
     u"palvane: watch: {0} にはファイルとフォルダが {1} 個を超えてあり、リクエストのたびに"
     u"調べるには多すぎるため、監視しません"},
    {Message::line_refused,
     u"palvane: the line is too long to take (over {0} MiB, or more than the memory left), so it "
     u"was ignored",
     u"palvane: 行が長すぎるため（{0} MiB を超えるか、残りのメモリに収まりません）無視しました"},
    {Message::two_blanks,
     u"palvane: two blanks in a row make an empty word where {0} needs one, so the line was "
     u"ignored",
     u"palvane: 空白が二つ続いたため、{0} に渡す語が空になりました。この行は無視しました"},
    {Message::charset_unknown, u"palvane: {0} takes UTF-8 or Shift_JIS, not \"{1}\"",
     u"palvane: {0} には UTF-8 か Shift_JIS を指定してください（\"{1}\" は使えません）"},
    {Message::usage_charset, u"palvane: usage: charset UTF-8|Shift_JIS",
     u"palvane: 使い方: charset UTF-8|Shift_JIS"},
    {Message::charset_missing, u"palvane: --charset takes UTF-8 or Shift_JIS",
     u"palvane: --charset には UTF-8 か Shift_JIS を指定してください"},
    {Message::charset_set,
     u"palvane: charset {0}: requests go in {0} from now on and start in it at every load (an "
     u"answer's Charset still decides the request after it)",
     u"palvane: charset {0}: これからのリクエストは {0} "
     u"で送り、読み込むたびにこの文字コードから始めます"
     u"（応答の Charset で次のリクエストの文字コードが変わるのは同じです）"},
    {Message::charset_now,
     u"palvane: charset: requests go in {0} now, and start in {1} at every load",
     u"palvane: charset: いまのリクエストは {0} で送ります。読み込むたびに {1} から始めます"},
    {Message::descriptor_utf8,
     u"palvane: descript.txt says charset,UTF-8, yet requests start in Shift_JIS: to start in "
     u"UTF-8, start palvane with --charset UTF-8, or type charset UTF-8",
     u"palvane: descript.txt は charset,UTF-8 ですが、リクエストは Shift_JIS で始まります。UTF-8 "
     u"で始めるには --charset UTF-8 をつけて起動するか、charset UTF-8 と入力してください"},
    {Message::usage_send, u"palvane: usage: send FILE", u"palvane: 使い方: send (ファイル名)"},
    {Message::header_reserved,
     u"palvane: \"{0}\" stays palvane's: the request line, Charset, ID and Reference* are "
     u"composed for each request",
     u"palvane: \"{0}\" は変えられません。リクエスト行・Charset・ID・Reference* は palvane が"
     u"リクエストごとに組み立てます"},
    {Message::header_bad_name,
     u"palvane: \"{0}\" is no header name: a name is not empty and holds no blank, colon, CR, "
     u"LF or NUL",
     u"palvane: \"{0}\" はヘッダ名にできません。名前は空でなく、空白・コロン・CR・LF・NUL "
     u"を含みません"},
    {Message::header_bad_value,
     u"palvane: \"{0}\" is not set: its value holds CR, LF or NUL, which would break the "
     u"request",
     u"palvane: \"{0}\" は設定しません。値に CR・LF・NUL があり、リクエストの形が崩れます"},
    {Message::option_header_form, u"palvane: --header takes \"NAME: VALUE\"",
     u"palvane: --header には \"名前: 値\" を指定してください"},
    {Message::usage,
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
     u"  --view         show each talk on standard error as the balloons would show\n"
     u"                 it: who says what, surfaces, numbered choices; at the prompt,\n"
     u"                 \"view on\" and \"view off\" (\"choose N\" picks a choice)\n"
     u"  --follow       after each GET's talk, send OnTranslate and the events its\n"
     u"                 \\![raise], \\![notify] and \\![embed] name, as the baseware\n"
     u"                 does; at the prompt, \"follow on\" and \"follow off\"\n"
     u"  --watch        before each request, reload the module when a file in its\n"
     u"                 folder or below it has changed; at the prompt, \"watch on\"\n"
     u"                 and \"watch off\"\n"
     u"  -V, --version  print the name and version, then end\n"
     u"  -h, --help     print this text, then end\n"
     u"  --             end of options: a module name may then begin with \"-\"\n"
     u"  --record FILE  write the session to FILE too, as the screen shows it, each\n"
     u"                 typed line after its prompt (standard error is not in it)\n"
     u"  --replay FILE  type the lines typed in FILE, a recorded session\n"
     u"  --sender NAME  send NAME as every request's Sender (palvane); the same as\n"
     u"                 --header \"Sender: NAME\"\n"
     u"  --header \"NAME: VALUE\"  add the header to every request, the identity\n"
     u"                 questions included (SecurityLevel and Sender take the place\n"
     u"                 of palvane's own); repeatable; at the prompt, \"header\"\n"
     u"  --charset NAME  start requests in NAME, UTF-8 or Shift_JIS (the default),\n"
     u"                 and again after each unload; at the prompt, \"charset NAME\"\n"
     u"  --log FILE     append every call into the module to FILE in full (load,\n"
     u"                 unload, each request and response), with the time of day\n"
     u"                 and the time taken, as UTF-8 text\n"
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
     u"  --in-place     with --check or --record: run in the current folder itself,\n"
     u"                 not a copy\n"
     u"  --timeout SECONDS  with --check: a session still running then fails (120)\n"
     u"  -j N           with --check: run N sessions at once\n"
     u"  --shard I/N    with --check: run only the I-th of N equal shares of the files\n"
     u"  --keep         with --check: keep a failed session's temporary folder",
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
     u"  --view         トークをバルーンに出るとおりに標準エラーに表示します（話し手、\n"
     u"                 サーフェス、番号付きの選択肢）。プロンプトでは \"view on\"・\n"
     u"                 \"view off\"（\"choose 番号\" で選択肢を選びます）\n"
     u"  --follow       GET のトークのあと、ベースウェアと同じように OnTranslate と、\n"
     u"                 \\![raise]・\\![notify]・\\![embed] の指すイベントを送ります\n"
     u"                 （プロンプトでは \"follow on\"・\"follow off\"）\n"
     u"  --watch        モジュールのフォルダとその下のファイルが変わったら、次の\n"
     u"                 リクエストの前にモジュールを読み込み直します\n"
     u"                 （プロンプトでは \"watch on\"・\"watch off\"）\n"
     u"  -V, --version  名前とバージョンを表示して終了します\n"
     u"  -h, --help     この説明を表示して終了します\n"
     u"  --             オプションの終わり: \"-\" で始まるモジュール名も指定できます\n"
     u"  --record FILE  画面に出たとおりのセッションを FILE にも書きます（入力した\n"
     u"                 行はプロンプトのあと。標準エラーは含みません）\n"
     u"  --replay FILE  記録したセッション FILE の入力行を順に入力します\n"
     u"  --sender NAME  すべてのリクエストの Sender を NAME にします（既定は palvane）。\n"
     u"                 --header \"Sender: NAME\" と同じです\n"
     u"  --header \"NAME: VALUE\"  基本情報の問い合わせも含め、すべてのリクエストに\n"
     u"                 ヘッダを加えます（SecurityLevel と Sender は palvane の行を\n"
     u"                 置き換えます）。何度でも指定できます（プロンプトでは \"header\"）\n"
     u"  --charset NAME  リクエストを NAME（UTF-8 か Shift_JIS。既定は Shift_JIS）で\n"
     u"                 始め、unload のあとも NAME に戻ります\n"
     u"                 （プロンプトでは \"charset NAME\"）\n"
     u"  --log FILE     モジュールへの呼び出し（load・unload・各リクエストと応答）を\n"
     u"                 省略せず、時刻と所要時間をつけて FILE に追記します（UTF-8）\n"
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
     u"  --in-place     --check・--record と一緒に: コピーを作らずカレントフォルダで\n"
     u"                 動かします\n"
     u"  --timeout SECONDS  --check と一緒に: この秒数を過ぎたセッションは失敗（120）\n"
     u"  -j N           --check と一緒に: N 個のセッションを同時に動かします\n"
     u"  --shard I/N    --check と一緒に: ファイルを N 等分した I 番目だけを動かします\n"
     u"  --keep         --check と一緒に: 失敗したセッションの一時フォルダを残します"},
    {Message::unknown_option, u"palvane: unknown option: {0}",
     u"palvane: 不明なオプションです: {0}"},
    {Message::option_needs_file, u"palvane: {0} needs a file name",
     u"palvane: {0} にはファイル名が必要です"},
    {Message::option_needs_number, u"palvane: {0} takes a whole number from 1 to {1}",
     u"palvane: {0} には 1 から {1} までの整数を指定してください"},
    {Message::option_needs_shard,
     u"palvane: --shard takes I/N: two whole numbers, I from 1 to N (N up to 100000)",
     u"palvane: --shard には I/N を指定してください（I は 1 から N まで、N は 100000 まで）"},
    {Message::check_two_modules, u"palvane: --check takes one module",
     u"palvane: --check に指定できるモジュールは一つです"},
    {Message::check_no_files, u"palvane: --check needs at least one session file",
     u"palvane: --check にはセッションファイルを指定してください"},
    {Message::check_options_alone,
     u"palvane: --update and --junit go with --check, --in-place with --check or --record",
     u"palvane: --update・--junit は --check と、--in-place は --check か --record "
     u"と一緒に使います"},
    {Message::check_limits_alone, u"palvane: --timeout, -j, --keep and --shard go with --check",
     u"palvane: --timeout・-j・--keep・--shard は --check と一緒に使います"},
    {Message::jobs_in_place,
     u"palvane: -j does not go with --in-place: the sessions would share one folder",
     u"palvane: -j は --in-place と一緒には使えません（セッションが同じフォルダを使うため）"},
    {Message::check_with_record, u"palvane: --check does not go with --record or --replay",
     u"palvane: --check は --record・--replay と一緒には使えません"},
    {Message::check_with_log,
     u"palvane: --check does not go with --log: each session would append to the one file",
     u"palvane: --check は --log と一緒には使えません（セッションが同じファイルに書くため）"},
    {Message::check_with_watch,
     u"palvane: --check does not go with --watch: nothing edits a session's copy of the folder, "
     u"and the reloads of a watched session happened because someone did",
     u"palvane: --check は --watch と一緒には使えません（セッションのフォルダのコピーを"
     u"編集する人はおらず、監視したセッションの読み込み直しは編集があって起きたものです）"},
    {Message::during_request, u" (request ID \"{0}\")", u"（ID \"{0}\" のリクエスト）"},
    {Message::crashed, u"palvane: the module crashed in its {0} export{1}: ",
     u"palvane: モジュールが {0} 関数{1}の実行中に異常終了しました: "},
    {Message::ended_process,
     u"palvane: the module ended the process in its {0} export{1}, so palvane ends with it",
     u"palvane: モジュールが {0} 関数{1}の実行中にプロセスを終了させたため、palvane も終了します"},
    {Message::slow_call, u"palvane: the module's {0} export{1} has not returned after {2} seconds",
     u"palvane: モジュールの {0} 関数{1}が {2} 秒たっても戻りません"},
    {Message::crashed_releasing,
     u"palvane: the module crashed in its exit-time code (static destructors), run as it was "
     u"released: ",
     u"palvane: モジュールが解放時の終了処理（静的デストラクタ）の実行中に異常終了しました: "},
    {Message::ended_releasing,
     u"palvane: the module ended the process in its exit-time code (static destructors), run as "
     u"it was released, so palvane ends with it",
     u"palvane: "
     u"モジュールが解放時の終了処理（静的デストラクタ）の実行中にプロセスを終了させたため、"
     u"palvane も終了します"},
    {Message::slow_release,
     u"palvane: the module's exit-time code (static destructors), run as it is released, has not "
     u"returned after {0} seconds",
     u"palvane: モジュールの解放時の終了処理（静的デストラクタ）が {0} 秒たっても戻りません"},
    {Message::crashed_at_exit,
     u"palvane: the module crashed in its exit-time code (static destructors), run as palvane "
     u"ended: ",
     u"palvane: palvane の終了時に、モジュールの終了処理（静的デストラクタ）が異常終了しました: "},
    {Message::module_stayed,
     u"palvane: {0} stays in memory after unload, so loading it again runs the same build with its "
     u"static data as it was (a C++ module with unique symbols, such as an inline function's "
     u"static variable: build it with -fno-gnu-unique; or a library that pins itself)",
     u"palvane: {0} は unload "
     u"のあともメモリに残っているため、読み込み直しても同じビルドが静的データも"
     u"そのままで動きます（inline 関数の static 変数のようなユニークシンボルを持つ C++ "
     u"モジュールは "
     u"-fno-gnu-unique を付けてビルドしてください。自身を固定するライブラリもこうなります）"},
    {Message::restarting, u"palvane: starting palvane anew, so that the new build of {0} runs",
     u"palvane: {0} の新しいビルドを動かすため、palvane を起動し直します"},
    {Message::restart_by_hand, u"palvane: to run a new build of {0}, start palvane again",
     u"palvane: {0} の新しいビルドを動かすには、palvane を起動し直してください"},
    {Message::answer_out_of_memory,
     u"palvane: {0}: not enough memory for the request or its answer, so the answer is err",
     u"palvane: {0}: リクエストか応答のためのメモリが足りないため、応答は err になりました"},
    {Message::cannot_read, u"palvane: cannot read {0}", u"palvane: {0} を読めません"},
    {Message::cannot_write, u"palvane: cannot write {0}", u"palvane: {0} に書き込めません"},
    {Message::session_not_written, u"palvane: cannot write {0}: {1}",
     u"palvane: {0} に書き込めません: {1}"},
    {Message::record_not_written, u"palvane: cannot write the record {0}: {1}",
     u"palvane: 記録 {0} に書き込めません: {1}"},
    {Message::log_not_written, u"palvane: cannot write the call log {0}: {1}; it stops here",
     u"palvane: 呼び出しログ {0} に書き込めません: {1}（ログはここまでです）"},
    {Message::session_line_too_long,
     u"palvane: {0} holds a line too long to read, so it is no session to check",
     u"palvane: {0} には読めないほど長い行があるため、確かめるセッションとして扱いません"},
    {Message::session_not_a_session,
     u"palvane: {0} is not a session that palvane recorded, so --update leaves it as it is",
     u"palvane: {0} は palvane が記録したセッションではないため、--update で書き換えません"},
    {Message::link_left_out,
     u"palvane: the link {0} leads to nothing that can be copied (out of the folder, or round a "
     u"loop of links), so the copy for the check leaves it out",
     u"palvane: リンク {0} はコピーできないもの（フォルダの外のもの、またはリンクの輪）を"
     u"指しているため、確かめるためのコピーには含めません"},
    {Message::check_module_outside,
     u"palvane: {0} is outside the folder checked: each session loads it where it is and hands "
     u"it its copy of the folder, where what it saves stays; what it writes beside its own file "
     u"lands beside it",
     u"palvane: {0} は確かめるフォルダの外にあります。各セッションはその場所から読み込み、"
     u"フォルダのコピーをモジュールに渡すので、そこに保存するものはコピーに残ります。"
     u"モジュールが自分のファイルの隣に書くものはその隣に残ります"},
    {Message::record_link_left_out,
     u"palvane: the link {0} leads to nothing that can be copied (out of the folder, or round a "
     u"loop of links), so the copy to record in leaves it out",
     u"palvane: リンク {0} はコピーできないもの（フォルダの外のもの、またはリンクの輪）を"
     u"指しているため、記録するためのコピーには含めません"},
    {Message::record_in_copy,
     u"palvane: recording in a copy of this folder, {0}, as a check runs the session: what the "
     u"module saves stays out of the folder, and edits to the folder are not seen, not even by "
     u"reload (--in-place records in the folder itself)",
     u"palvane: 確認がセッションを動かすときと同じく、このフォルダのコピー {0} の中で記録します。"
     u"モジュールが保存するものはフォルダに残らず、フォルダを編集しても reload でも読み込みません"
     u"（--in-place を付けるとフォルダそのもので記録します）"},
    {Message::ending_waiting,
     u"palvane: waiting up to {0} s for the module's call to return, then unloading it",
     u"palvane: モジュールの呼び出しが戻るのを最大 {0} 秒待ってから unload します"},
    {Message::ending_not_unloaded,
     u"palvane: the module's call did not return: ending without calling its unload",
     u"palvane: モジュールの呼び出しが戻りません。unload を呼ばずに終了します"},
    {Message::ending_at_once, u"palvane: ended at once: the module's unload was not called",
     u"palvane: すぐに終了しました。モジュールの unload は呼んでいません"},
    {Message::ending_waiting_unload,
     u"palvane: the module's unload is under way: waiting up to {0} s for it to finish",
     u"palvane: モジュールの unload の実行中です。終わるのを最大 {0} 秒待ちます"},
    {Message::ending_unload_unfinished,
     u"palvane: the module's unload has not finished: ending while it runs, so what it saves "
     u"may be incomplete",
     u"palvane: モジュールの unload が終わりません。実行中のまま終了するため、保存内容が不完全な"
     u"おそれがあります"},
    {Message::output_gone,
     u"palvane: standard output cannot be written any more: the module was unloaded and palvane "
     u"ended",
     u"palvane: 標準出力に書き込めなくなったため、モジュールを unload して終了しました"},
    {Message::check_timed_out, u"palvane: {0}: timed out after {1} s",
     u"palvane: {0}: {1} 秒で時間切れになりました"},
    {Message::check_timed_out_in_call,
     u"palvane: {0}: timed out after {1} s in the module's {2} export{3}",
     u"palvane: {0}: モジュールの {2} 関数{3}の実行中に {1} 秒で時間切れになりました"},
    {Message::check_crashed, u"palvane: {0}: palvane crashed (exception code {1})",
     u"palvane: {0}: palvane が異常終了しました（例外コード {1}）"},
    {Message::check_signalled, u"palvane: {0}: palvane was ended by signal {1}",
     u"palvane: {0}: palvane がシグナル {1} で終了しました"},
    {Message::check_ended_status, u"palvane: {0}: palvane ended with status {1}",
     u"palvane: {0}: palvane が終了コード {1} で終わりました"},
    {Message::check_kept, u"palvane: {0}: its folder is kept in {1}",
     u"palvane: {0}: 実行したフォルダを {1} に残しました"},
    {Message::check_errors_of, u"palvane: {0}: its palvane wrote on standard error:",
     u"palvane: {0}: その palvane が標準エラーに書いた内容:"},
    {Message::check_first_difference, u"line {0} differs: {1}", u"{0} 行目が違います: {1}"},
    {Message::check_interrupted, u"palvane: interrupted: {0} session(s) not run",
     u"palvane: 中断しました。{0} 件のセッションは実行していません"},
    {Message::check_pattern_syntax,
     u"palvane: {0}, line {1}: not a regular expression palvane can use: it matches only itself",
     u"palvane: {0} の {1} 行目: 使えない正規表現です。その行そのものとだけ一致します"},
    {Message::check_pattern_too_long,
     u"palvane: {0}, line {1}: a regular expression longer than {2} characters (each repeat "
     u"counted): it matches only itself",
     u"palvane: {0} の {1} 行目: 正規表現が {2} 文字（繰り返しを数えて）を超えています。"
     u"その行そのものとだけ一致します"},
    {Message::check_pattern_too_deep,
     u"palvane: {0}, line {1}: a regular expression nested more than {2} deep: it matches only "
     u"itself",
     u"palvane: {0} の {1} 行目: 正規表現の入れ子が {2} 段を超えています。その行そのものとだけ"
     u"一致します"},
    {Message::check_updated, u"palvane: updated {0}", u"palvane: {0} を更新しました"},
    {Message::check_no_session_in, u"palvane: no session file in {0}",
     u"palvane: {0} にセッションファイルがありません"},
    {Message::check_no_temporary_folder, u"palvane: no temporary folder: {0}",
     u"palvane: 一時フォルダを作れません: {0}"},
    {Message::check_cannot_copy, u"palvane: cannot copy the current folder: {0}",
     u"palvane: カレントフォルダをコピーできません: {0}"},
    {Message::check_cannot_start, u"palvane: cannot start palvane again",
     u"palvane: palvane をもう一度起動できません"},
    {Message::escape_unknown,
     u"palvane: unknown escape {0} in {1}; $'…' knows \\xHH, \\uHHHH, \\t, \\\\ and \\'. Nothing "
     u"was sent",
     u"palvane: {1} の {0} は知らないエスケープです。$'…' で使えるのは \\xHH・\\uHHHH・\\t・\\\\・"
     u"\\' です。何も送っていません"},
    {Message::escape_malformed,
     u"palvane: cannot read {0} in {1}: \\x takes two hex digits up to 7f (\\u for more), \\u "
     u"four, a high surrogate its low one after it, and a ' inside is written \\'. Nothing was "
     u"sent",
     u"palvane: {1} の {0} を読めません。\\x には 7f までの 16 進 2 桁（それより上は \\u）、"
     u"\\u には 4 桁が要り、上位サロゲートのあとには下位サロゲートが続きます。中の ' は \\' と"
     u"書きます。何も送っていません"},
    {Message::escape_breaks_request,
     u"palvane: {0} in {1} cannot be sent: CR and LF would end a line of the request, a zero "
     u"would end the request there. Nothing was sent",
     u"palvane: {1} の {0} は送れません。CR と LF はリクエストの行を、ゼロはリクエストを"
     u"そこで終わらせてしまいます。何も送っていません"},
    {Message::escape_unclosed,
     u"palvane: {0} begins with $' but does not end with ', so it was sent as written; a blank "
     u"inside $'…' is written \\x20",
     u"palvane: {0} は $' で始まりますが ' で終わっていないため、書いたとおりに送りました。"
     u"$'…' の中の空白は \\x20 と書きます"},
    {Message::usage_source, u"palvane: usage: source FILE",
     u"palvane: 使い方: source (ファイル名)"},
    {Message::source_too_deep,
     u"palvane: source {0}: scripts run by source nest more than {1} deep (one that runs "
     u"itself?), so it was not run",
     u"palvane: source {0}: source で実行するスクリプトの入れ子が {1} 段を超えるため"
     u"（自分自身を実行していませんか）、実行しませんでした"},
    {Message::usage_repeat, u"palvane: usage: repeat N COMMAND ...",
     u"palvane: 使い方: repeat (回数) (コマンド) ..."},
    {Message::repeat_count,
     u"palvane: repeat takes a whole number of times from 1 to {1}, not \"{0}\"",
     u"palvane: repeat の回数は 1 から {1} までの整数です（\"{0}\" は使えません）"},
    {Message::repeat_no_answers, u"palvane: repeat: {0} run(s), no answers",
     u"palvane: repeat: {0} 回実行しました。応答はありません"},
    {Message::repeat_answers, u"palvane: repeat: {0} answer(s), {1} distinct",
     u"palvane: repeat: 応答 {0} 件、異なるもの {1} 件"},
    {Message::repeat_frequent, u"palvane: repeat: {0} of them: \"{1}\"",
     u"palvane: repeat: {0} 件: \"{1}\""},
    {Message::repeat_times, u"palvane: repeat: slowest {0} us (answer {1}), median {2} us",
     u"palvane: repeat: 最も遅い応答 {0} us（{1} 件目）、中央値 {2} us"},
    {Message::view_on, u"palvane: view on: each talk is shown here as the balloons would show it",
     u"palvane: view on: トークをバルーンに出るとおりにここに表示します"},
    {Message::view_off, u"palvane: view off", u"palvane: view off: 表示をやめます"},
    {Message::usage_view, u"palvane: usage: view on|off", u"palvane: 使い方: view on|off"},
    {Message::follow_on,
     u"palvane: follow on: after a GET's talk, OnTranslate and the events its \\![raise] and "
     u"\\![notify] name are sent, as the baseware sends them",
     u"palvane: follow on: GET のトークのあと、ベースウェアと同じように OnTranslate と、"
     u"\\![raise]・\\![notify] の指すイベントを送ります"},
    {Message::follow_off, u"palvane: follow off", u"palvane: follow off: 送るのをやめます"},
    {Message::usage_follow, u"palvane: usage: follow on|off", u"palvane: 使い方: follow on|off"},
    {Message::usage_choose, u"palvane: usage: choose N (a number the view shows)",
     u"palvane: 使い方: choose (表示された番号)"},
    {Message::choose_nothing, u"palvane: choose {0}: the last talk offers no choice or anchor",
     u"palvane: choose {0}: 直前のトークには選択肢もアンカーもありません"},
    {Message::choose_not_one, u"palvane: choose {0}: the last talk offers choices 1 to {1}",
     u"palvane: choose {0}: 直前のトークの選択肢は 1 から {1} までです"},
    {Message::choose_sends, u"palvane: choose {0}: sends {1}",
     u"palvane: choose {0}: {1} を送ります"},
    {Message::choose_plays, u"palvane: choose {0}: shows {1}",
     u"palvane: choose {0}: {1} を表示します"},
    {Message::follow_sends, u"palvane: follow: {0}: sends {1}",
     u"palvane: follow: {0}: {1} を送ります"},
    {Message::follow_translated,
     u"palvane: follow: OnTranslate answered, and its Value takes the talk's place",
     u"palvane: follow: OnTranslate の応答の Value がトークを置き換えました"},
    {Message::follow_too_deep,
     u"palvane: follow: {0}: {1} is not sent: events raised by raised events are followed {2} "
     u"levels deep at most",
     u"palvane: follow: {0}: {1} は送りません。イベントから発生したイベントをたどるのは {2} 段まで"
     u"です"},
    {Message::follow_too_many,
     u"palvane: follow: {0} more request(s) not sent: at most {1} follow one line",
     u"palvane: follow: ほかの {0} 件のリクエストは送りません（1 行のあとに送るのは {1} 件まで）"},
    {Message::view_raises, u"raises {0}", u"{0} を発生"},
    {Message::view_notifies, u"notifies {0}", u"{0} を通知"},
    {Message::view_embeds, u"embeds {0}", u"{0} を埋め込み"},
    {Message::view_quits, u"the ghost quits", u"ゴーストが終了"},
    {Message::view_click, u"click", u"クリック待ち"},
    {Message::view_cleared, u"cleared", u"消去"},
    {Message::view_broken, u"broken: {0}", u"壊れたタグ: {0}"},
};

// Stops the build when an enumerator is added without a row, or a row without an enumerator. The
// order check below cannot notice a row missing at the end, since it looks only at the rows that
// exist. This one in turn cannot notice two rows swapped or one repeated in place of another, so
// both are needed.
static_assert(std::size(kTexts) == static_cast<std::size_t>(Message::count_),
              "every message has its row");

// Runs inside the static_assert below, which is why it and kTexts are constexpr. It costs nothing
// at run time, and a misplaced row shows up as a failed build instead of as a wrong message.
constexpr bool rows_in_order() {
  // The bound is the number of rows and not Message::count_, so the loop stays inside the array
  // even when the two differ. That difference is left to the size assertion above.
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    // Row i must carry the enumerator whose value is i. load_no_folder stands at row 0 and
    // load_not_found at row 1; if the two rows changed places, i = 0 would meet load_not_found and
    // the answer would be false at once. This also requires the enumerators to count up from 0
    // without gaps, so giving one an explicit value out of turn breaks the build here.
    if (kTexts[i].id != static_cast<Message>(i)) return false;
  }
  // Reached only when no row was out of place. A table cut short at its end gets here too, as the
  // rows it still has are in order.
  return true;
}
// With the size assertion this makes the table a complete map: each value from 0 to just below
// count_ has exactly one row, at that index. message_in() relies on it when it indexes without a
// search or a check.
static_assert(rows_in_order(), "the rows follow the enum");

// Each {N} that has an argument N is that argument, its controls escaped; the
// text between is copied a run at a time.
std::u16string fill(std::u16string_view text, std::initializer_list<std::u16string_view> args) {
  // Built apart from the template, which is only read. The search for placeholders therefore never
  // sees an inserted argument: an argument that itself holds the characters {1} is shown with them
  // and not filled in again.
  std::u16string out;
  // A starting size, not a limit. A placeholder takes three units of the template, so the result
  // outgrows the reserve when the arguments are longer than that on the whole, and the string then
  // grows by itself. With "palvane: cannot read {0}", 24 units are reserved; the argument "a.txt"
  // makes the result 26.
  out.reserve(text.size());
  // Where the part of the template not yet in the output begins. Everything before it has been
  // copied or replaced by an argument. It moves only when a placeholder is filled, so a brace that
  // turns out to be plain text needs no handling of its own: it goes out with the run it lies in.
  std::size_t copied = 0;
  // Jumps from one opening brace to the next. After a brace that is rejected, the search goes on
  // just one unit further, so a real placeholder right behind it is still found: in "{{0}" the
  // brace at 0 fails the test because the unit two places on is a 0, the brace at 1 passes, and
  // the result is one brace followed by the argument.
  for (std::size_t i = text.find(u'{'); i != std::u16string_view::npos;
       i = text.find(u'{', i + 1)) {
    // The length test has to come first, since it keeps the index i + 2 inside the text when a
    // brace is among the last two units. Just one unit may stand between the braces, so "{10}" is
    // no placeholder and stays as written; with digits, a message can name ten arguments, {0} to
    // {9}.
    if (i + 2 >= text.size() || text[i + 2] != u'}') continue;
    // No test for a digit is needed before this. A character below "0" gives a negative
    // difference, which the cast turns into a huge number: a space gives 0x20 - 0x30 = -16. A
    // letter gives a number far beyond an ordinary argument list: "a" gives 0x61 - 0x30 = 49. The
    // comparison on the next line turns both away.
    const auto n = static_cast<std::size_t>(text[i + 1] - u'0');
    // A placeholder without an argument stays visible as {N} in the message, because neither the
    // output nor the copy position has been touched yet. The test also guards the unchecked access
    // to the list below, and with an empty list it rejects every number.
    if (n >= args.size()) continue;
    // The plain text between the last placeholder and this one, together with any braces rejected
    // on the way. The run is empty when the placeholder opens the text, as in the Japanese
    // view_raises, where i and the copy position are both 0.
    out.append(text.substr(copied, i - copied));
    // Only the argument is escaped, so a control character in a file name or in a module's answer
    // does not act on the screen, while the template keeps its own line breaks. An
    // initializer_list has no index operator, hence the access through begin(), which checks
    // nothing; the test of n above is what keeps it in range.
    out += controls_escaped(args.begin()[n]);
    // Past the opening brace, the digit and the closing brace, so that the placeholder itself
    // never reaches the output.
    copied = i + 3;
    // Leaves i on the closing brace, and the loop's own i + 1 then resumes the search exactly
    // where the uncopied text begins. In "palvane: updated {0}" the brace is at 17: the copy
    // position becomes 20, i becomes 19, and the next search starts at 20.
    i += 2;
  }
  // What follows the last placeholder, or the whole template when nothing was filled. If the text
  // ends with a placeholder, the copy position equals its length (20 of 20 in "palvane: updated
  // {0}"); substr accepts that position and gives an empty view, where one position more would
  // throw.
  out.append(text.substr(copied));
  return out;
}

}  // namespace

// Gives a message in the language the caller names, whatever the user's own is; message() is the
// same with the language settled for the whole run. The argument views have to stay valid only
// until this returns, since the result is a new string that holds copies of them. Arguments the
// template does not mention are ignored.
std::u16string message_in(bool japanese, Message id,
                          std::initializer_list<std::u16string_view> args) {
  // A direct lookup: load_not_found has the value 1 and takes the second row. The index is not
  // checked at run time. Each real message is in range thanks to the two assertions above, but
  // count_ is one past the last row and must not be passed.
  const Text& text = kTexts[static_cast<std::size_t>(id)];
  // Both languages go through the same fill() with the same arguments, so a caller never has to
  // know which text was chosen. The two texts differ only in their wording and in where they put
  // the numbers.
  return fill(japanese ? text.japanese : text.english, args);
}

// Gives a message in the user's language. It only builds the text; showing it is a separate step,
// such as tell_user(), so the same call also serves for pieces to be set into a longer message.
std::u16string message(Message id, std::initializer_list<std::u16string_view> args) {
  // Asked once, at the first message, and kept from then on. All messages that come from here in
  // one run are therefore in one language, even if the locale settings change later. Whatever the
  // answer depends on has to be settled before the first call. The language guarantees that this
  // initialization happens once even when two threads get here together.
  static const bool japanese = user_reads_japanese();
  // Passing the list on copies no elements: it refers to an array that belongs to the caller's
  // expression and lives until that expression ends, which is after this call returns.
  return message_in(japanese, id, args);
}

// Turns a file name in the system's bytes into text fit for a message. A name that survives the
// way to UTF-16 and back is shown as characters; any other is shown byte by byte, so that it is
// not displayed as a different name. Despite the function's name, no quotation marks are added; a
// text that wants them has them in its template.
std::u16string quoted_name(const std::string& bytes) {
  // Only a pointer is handed over, so the conversion sees the name up to its first zero byte. A
  // string with a zero byte inside gives a shorter name here, which the comparison below then
  // notices.
  const std::u16string name = file_name_to_utf16(bytes.c_str());
  // The way back is the test: if the conversion replaced or dropped something, the bytes that
  // return differ from those given and the characters are not used. The comparison covers the full
  // length of the string, including anything after a zero byte. Even a name that passes can hold a
  // line feed or an escape character, which are valid in POSIX file names, so its controls are
  // escaped before it is shown.
  if (utf16_to_file_name(name.c_str()) == bytes) return controls_escaped(name);
  // Some bytes are no character: each byte not printable ASCII is shown.
  std::u16string shown;
  // One undecodable byte sends the whole name through this loop, so characters that would have
  // decoded correctly are shown as hex as well, unless they are printable ASCII. With the bytes
  // "a", 0xFF, ".so", the a and the .so appear as they are, and only the middle byte is written in
  // hex.
  for (const char c : bytes) {
    // Works whether char is signed or not. Where it is signed, 0xFF is -1 and fails the first
    // comparison; where it is unsigned, it is 255 and fails the second. What passes is 0x20, the
    // space, up to 0x7E, the tilde; 0x7F is a control character and is left out.
    if (c >= 0x20 && c < 0x7F) {
      // ASCII characters have the same numbers in UTF-16, so a cast is the whole conversion. It
      // depends on the range test above: a negative char would be widened with its sign, 0xFF
      // becoming U+FFFF.
      shown += static_cast<char16_t>(c);
    } else {
      // The view is given its length because c is a single char with no terminating zero after it.
      // It points at the loop's own copy, which lasts until the end of this turn, and the escape
      // is appended straight to the result, so the bytes keep their order.
      append_hex_escaped(std::string_view(&c, 1), shown);
    }
  }
  // No call to controls_escaped is needed on this path, since each byte below 0x20 and 0x7F has
  // already gone through append_hex_escaped in the loop.
  return shown;
}

// Hands the text on as it stands, without looking up a message or escaping anything. Text from
// message() has had the controls in its arguments escaped by fill(); a caller that puts a text
// together in some other way has to see to that first.
void tell_user(std::u16string_view text) { error_terminal().write_line(text); }
