# an unknown option: a message and the usage on stderr, nothing on stdout, status 2; the module is not loaded
@args --bogus table.dll
@module table table.dll
@status 2
@stderr
@posix palvane: unknown option: --bogus
@windows palvane: 不明なオプションです: --bogus

@posix usage: palvane [options] [--] [module]
@posix        palvane --check [options] FILE... [module]
@posix 
@posix Loads the module (else the one descript.txt names, else shiori.dll) from the
@posix current folder, asks it who it is, and sends it the requests typed at the prompt.
@posix Options may come before or after the module.
@posix 
@posix   -t, --trace    show each request and response as they cross to the module,
@posix                  with the time taken (microseconds) and the response's size
@posix                  (bytes); at the prompt, "trace on" and "trace off"
@posix   --view         show each talk on standard error as the balloons would show
@posix                  it: who says what, surfaces, numbered choices; at the prompt,
@posix                  "view on" and "view off" ("choose N" picks a choice)
@posix   --watch        before each request, reload the module when a file in its
@posix                  folder or below it has changed; at the prompt, "watch on"
@posix                  and "watch off"
@posix   -V, --version  print the name and version, then end
@posix   -h, --help     print this text, then end
@posix   --             end of options: a module name may then begin with "-"
@posix   --record FILE  write the session to FILE too, as the screen shows it, each
@posix                  typed line after its prompt (standard error is not in it)
@posix   --replay FILE  type the lines typed in FILE, a recorded session
@posix   --sender NAME  send NAME as every request's Sender (palvane); the same as
@posix                  --header "Sender: NAME"
@posix   --header "NAME: VALUE"  add the header to every request, the identity
@posix                  questions included (SecurityLevel and Sender take the place
@posix                  of palvane's own); repeatable; at the prompt, "header"
@posix   --log FILE     append every call into the module to FILE in full (load,
@posix                  unload, each request and response), with the time of day
@posix                  and the time taken, as UTF-8 text
@posix   --check        start afresh for each FILE (a folder: its .txt files and those
@posix                  of the folders below, less hidden ones and READMEs), type its
@posix                  lines and compare the output with it; a line ending in
@posix                  " (re)" is a regular expression, " (glob)" a glob (* and ?).
@posix                  The argument ending in .dll, .so or .dylib is the module.
@posix                  Each FILE runs in a temporary copy of the current folder,
@posix                  removed afterwards, so nothing the module saves stays.
@posix                  Status 0: all match, 1: some differ, 2: a usage error or a
@posix                  file that cannot be read or written, 128+N: ended by signal N
@posix   --update       with --check: rewrite each FILE that differs with the output,
@posix                  keeping the pattern lines that still match
@posix   --junit FILE   with --check: write a JUnit XML report to FILE
@posix   --in-place     with --check: run in the current folder itself, not a copy
@posix   --timeout SECONDS  with --check: a session still running then fails (120)
@posix   -j N           with --check: run N sessions at once
@posix   --shard I/N    with --check: run only the I-th of N equal shares of the files
@posix   --keep         with --check: keep a failed session's temporary folder
@windows 使い方: palvane [オプション] [--] [モジュール]
@windows         palvane --check [オプション] FILE... [モジュール]
@windows 
@windows モジュール（省略時は descript.txt の指定、それもなければ shiori.dll）を
@windows カレントフォルダから読み込んで基本情報を問い合わせ、プロンプトに入力した
@windows リクエストを送ります。オプションはモジュールの前にも後にも置けます。
@windows 
@windows   -t, --trace    モジュールとやり取りしたリクエストと応答をそのまま表示し、
@windows                  所要時間（マイクロ秒）と応答の大きさ（バイト）も示します
@windows                  （プロンプトでは "trace on"・"trace off"）
@windows   --view         トークをバルーンに出るとおりに標準エラーに表示します（話し手、
@windows                  サーフェス、番号付きの選択肢）。プロンプトでは "view on"・
@windows                  "view off"（"choose 番号" で選択肢を選びます）
@windows   --watch        モジュールのフォルダとその下のファイルが変わったら、次の
@windows                  リクエストの前にモジュールを読み込み直します
@windows                  （プロンプトでは "watch on"・"watch off"）
@windows   -V, --version  名前とバージョンを表示して終了します
@windows   -h, --help     この説明を表示して終了します
@windows   --             オプションの終わり: "-" で始まるモジュール名も指定できます
@windows   --record FILE  画面に出たとおりのセッションを FILE にも書きます（入力した
@windows                  行はプロンプトのあと。標準エラーは含みません）
@windows   --replay FILE  記録したセッション FILE の入力行を順に入力します
@windows   --sender NAME  すべてのリクエストの Sender を NAME にします（既定は palvane）。
@windows                  --header "Sender: NAME" と同じです
@windows   --header "NAME: VALUE"  基本情報の問い合わせも含め、すべてのリクエストに
@windows                  ヘッダを加えます（SecurityLevel と Sender は palvane の行を
@windows                  置き換えます）。何度でも指定できます（プロンプトでは "header"）
@windows   --log FILE     モジュールへの呼び出し（load・unload・各リクエストと応答）を
@windows                  省略せず、時刻と所要時間をつけて FILE に追記します（UTF-8）
@windows   --check        FILE ごとに新しく起動して入力行を送り、出力を FILE と比べます
@windows                  （フォルダなら中と下のフォルダの .txt ファイル。隠しファイルと
@windows                  README は除きます）。" (re)" で終わる行は正規表現、
@windows                  " (glob)" で終わる行はグロブ（* と ?）です。.dll・.so・.dylib
@windows                  で終わる引数はモジュールです。各 FILE はカレントフォルダの
@windows                  一時コピーの中で動き、コピーはあとで消すので、
@windows                  モジュールが保存したものは残りません。
@windows                  終了コード 0: すべて一致、1: 違いあり、2: 使い方の誤りか
@windows                  ファイルの読み書きの失敗、128+N: シグナル N で終了
@windows   --update       --check と一緒に: 違いのあった FILE を出力で書き直します
@windows                  （まだ一致するパターン行はそのまま残します）
@windows   --junit FILE   --check と一緒に: JUnit XML のレポートを FILE に書きます
@windows   --in-place     --check と一緒に: コピーを作らずカレントフォルダで動かします
@windows   --timeout SECONDS  --check と一緒に: この秒数を過ぎたセッションは失敗（120）
@windows   -j N           --check と一緒に: N 個のセッションを同時に動かします
@windows   --shard I/N    --check と一緒に: ファイルを N 等分した I 番目だけを動かします
@windows   --keep         --check と一緒に: 失敗したセッションの一時フォルダを残します
@end
@input
exit
@output
