# --help prints the usage in English and Japanese and ends; nothing is loaded
@args --help
@module table shiori.dll
@input
@output
usage: palvane [options] [--] [module]
       palvane --check [options] FILE... [module]

Loads the module (else the one descript.txt names, else shiori.dll) from the
current folder, asks it who it is, and sends it the requests typed at the prompt.
Options may come before or after the module.

  -t, --trace    show each request and response as they cross to the module,
                 with the time taken (microseconds) and the response's size
                 (bytes); at the prompt, "trace on" and "trace off"
  -V, --version  print the name and version, then end
  -h, --help     print this text, then end
  --             end of options: a module name may then begin with "-"
  --record FILE  write the session to FILE too, as the screen shows it, each
                 typed line after its prompt (standard error is not in it)
  --replay FILE  type the lines typed in FILE, a recorded session
  --check        start afresh for each FILE (a folder: its .txt files and those
                 of the folders below, less hidden ones and READMEs), type its
                 lines and compare the output with it; a line ending in
                 " (re)" is a regular expression, " (glob)" a glob (* and ?).
                 The argument ending in .dll, .so or .dylib is the module.
                 Each FILE runs in a temporary copy of the current folder,
                 removed afterwards, so nothing the module saves stays.
                 Status 0: all match, 1: some differ, 2: a usage error or a
                 file that cannot be read or written, 128+N: ended by signal N
  --update       with --check: rewrite each FILE that differs with the output,
                 keeping the pattern lines that still match
  --junit FILE   with --check: write a JUnit XML report to FILE
  --in-place     with --check: run in the current folder itself, not a copy
  --timeout SECONDS  with --check: a session still running then fails (120)
  -j N           with --check: run N sessions at once
  --shard I/N    with --check: run only the I-th of N equal shares of the files
  --keep         with --check: keep a failed session's temporary folder

使い方: palvane [オプション] [--] [モジュール]
        palvane --check [オプション] FILE... [モジュール]

モジュール（省略時は descript.txt の指定、それもなければ shiori.dll）を
カレントフォルダから読み込んで基本情報を問い合わせ、プロンプトに入力した
リクエストを送ります。オプションはモジュールの前にも後にも置けます。

  -t, --trace    モジュールとやり取りしたリクエストと応答をそのまま表示し、
                 所要時間（マイクロ秒）と応答の大きさ（バイト）も示します
                 （プロンプトでは "trace on"・"trace off"）
  -V, --version  名前とバージョンを表示して終了します
  -h, --help     この説明を表示して終了します
  --             オプションの終わり: "-" で始まるモジュール名も指定できます
  --record FILE  画面に出たとおりのセッションを FILE にも書きます（入力した
                 行はプロンプトのあと。標準エラーは含みません）
  --replay FILE  記録したセッション FILE の入力行を順に入力します
  --check        FILE ごとに新しく起動して入力行を送り、出力を FILE と比べます
                 （フォルダなら中と下のフォルダの .txt ファイル。隠しファイルと
                 README は除きます）。" (re)" で終わる行は正規表現、
                 " (glob)" で終わる行はグロブ（* と ?）です。.dll・.so・.dylib
                 で終わる引数はモジュールです。各 FILE はカレントフォルダの
                 一時コピーの中で動き、コピーはあとで消すので、
                 モジュールが保存したものは残りません。
                 終了コード 0: すべて一致、1: 違いあり、2: 使い方の誤りか
                 ファイルの読み書きの失敗、128+N: シグナル N で終了
  --update       --check と一緒に: 違いのあった FILE を出力で書き直します
                 （まだ一致するパターン行はそのまま残します）
  --junit FILE   --check と一緒に: JUnit XML のレポートを FILE に書きます
  --in-place     --check と一緒に: コピーを作らずカレントフォルダで動かします
  --timeout SECONDS  --check と一緒に: この秒数を過ぎたセッションは失敗（120）
  -j N           --check と一緒に: N 個のセッションを同時に動かします
  --shard I/N    --check と一緒に: ファイルを N 等分した I 番目だけを動かします
  --keep         --check と一緒に: 失敗したセッションの一時フォルダを残します
