# in a Japanese locale an unknown option is told, with the usage, in Japanese alone; status 2
@only posix
@env LANG=ja_JP.UTF-8
@args --bogus table.dll
@module table table.dll
@status 2
@stderr
palvane: 不明なオプションです: --bogus

使い方: palvane [オプション] [--] [モジュール]
        palvane --check [オプション] FILE... [モジュール]

モジュール（省略時は descript.txt の指定、それもなければ shiori.dll）を
カレントフォルダから読み込んで基本情報を問い合わせ、プロンプトに入力した
リクエストを送ります。オプションはモジュールの前にも後にも置けます。

  -t, --trace    モジュールとやり取りしたリクエストと応答をそのまま表示し、
                 所要時間（マイクロ秒）と応答の大きさ（バイト）も示します
                 （プロンプトでは "trace on"・"trace off"）
  --view         トークをバルーンに出るとおりに標準エラーに表示します（話し手、
                 サーフェス、番号付きの選択肢）。プロンプトでは "view on"・
                 "view off"（"choose 番号" で選択肢を選びます）
  --watch        モジュールのフォルダとその下のファイルが変わったら、次の
                 リクエストの前にモジュールを読み込み直します
                 （プロンプトでは "watch on"・"watch off"）
  -V, --version  名前とバージョンを表示して終了します
  -h, --help     この説明を表示して終了します
  --             オプションの終わり: "-" で始まるモジュール名も指定できます
  --record FILE  画面に出たとおりのセッションを FILE にも書きます（入力した
                 行はプロンプトのあと。標準エラーは含みません）
  --replay FILE  記録したセッション FILE の入力行を順に入力します
  --sender NAME  すべてのリクエストの Sender を NAME にします（既定は palvane）。
                 --header "Sender: NAME" と同じです
  --header "NAME: VALUE"  基本情報の問い合わせも含め、すべてのリクエストに
                 ヘッダを加えます（SecurityLevel と Sender は palvane の行を
                 置き換えます）。何度でも指定できます（プロンプトでは "header"）
  --log FILE     モジュールへの呼び出し（load・unload・各リクエストと応答）を
                 省略せず、時刻と所要時間をつけて FILE に追記します（UTF-8）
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
@end
@input
exit
@output
