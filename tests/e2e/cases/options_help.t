# --help prints the usage in English and Japanese and ends; nothing is loaded
@args --help
@module table shiori.dll
@input
@output
usage: palvane [options] [--] [module]

Loads the module (else the one descript.txt names, else shiori.dll) from the
current folder, asks it who it is, and sends it the requests typed at the prompt.

  -t, --trace    show each request and response as they cross to the module,
                 with the time taken (microseconds) and the response's size
                 (bytes); at the prompt, "trace on" and "trace off"
  -V, --version  print the name and version, then end
  -h, --help     print this text, then end
  --             end of options: a module name may then begin with "-"

使い方: palvane [オプション] [--] [モジュール]

モジュール（省略時は descript.txt の指定、それもなければ shiori.dll）を
カレントフォルダから読み込んで基本情報を問い合わせ、プロンプトに入力した
リクエストを送ります。

  -t, --trace    モジュールとやり取りしたリクエストと応答をそのまま表示し、
                 所要時間（マイクロ秒）と応答の大きさ（バイト）も示します
                 （プロンプトでは "trace on"・"trace off"）
  -V, --version  名前とバージョンを表示して終了します
  -h, --help     この説明を表示して終了します
  --             オプションの終わり: "-" で始まるモジュール名も指定できます
