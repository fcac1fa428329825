# input that ends without exit ends the run as exit does
@stderr
@posix palvane: cannot load {work}/shiori.dll: no such file; on this system give the module built for it, a .so file (such as shiori.so)
@windows palvane: {work}\shiori.dll を読み込めません: ファイルがありません
@end
@input
help
@output
* palvane ver 1.0 *
* SHIORI(shiori.dll)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>* helpを表示します *
■load (SHIORIファイル名)
　SHIORIを読み込みます。
　すでに読みこまれているSHIORIがある場合は破棄されます。
■reload
　直前に読み込んだSHIORIを読み込み直します。
■unload
　SHIORIを破棄します。
■get (イベントID) (Reference0) (Reference1) ...
　SHIORIにGETリクエストを送ります。
　Referenceに空白を含む値を指定したい時は
　ダブルクォートで囲んだ文字列が使えます。
　$'a\x01b' のように $'…' で囲むと \xHH \uHHHH \t \\ \' が使えます
　(空白は \x20。CR・LF・ゼロは送れません)。
■notify (イベントID) (Reference0) (Reference1) ...
　SHIORIにNOTIFYリクエストを送ります。
　Referenceに空白を含む値を指定したい時は
　ダブルクォートで囲んだ文字列が使えます。
　$'a\x01b' のように $'…' で囲むと \xHH \uHHHH \t \\ \' が使えます
　(空白は \x20。CR・LF・ゼロは送れません)。
■help
　この文章を表示します。
■exit
　このプログラムを終了します。
■trace (on|off)
　SHIORIとやり取りした内容をそのまま表示します(on)。
　offで表示をやめます。
■watch (on|off)
　SHIORIのフォルダとその下のファイルが変わったら、次のリクエストの前に
　SHIORIを読み込み直します(on)。offでやめます。
■header (ヘッダ名) (値)
　以後のリクエストにヘッダを加えます。SecurityLevelとSenderは
　palvaneの行を置き換えます。値を省くとそのヘッダを除き、
　headerだけで設定したヘッダを表示します。
■send (ファイル名)
　ファイルに書いたリクエストをそのままSHIORIに送ります。
■source (ファイル名)
　ファイルの各行を入力したのと同じように実行します。
　実行する行は >> のあとに表示します。#で始まる行と空行は飛ばします。
■repeat (回数) (コマンド) ...
　コマンドを指定の回数(1～1000000)くり返して応答をすべて表示し、
　応答の件数・種類・多いもの・所要時間を標準エラーにまとめます。
■view (on|off)
　応答のトークをバルーンに出るとおりに標準エラーに表示します(on)。
　キャラクターごとの発言、サーフェス、選択肢の番号などを示します。
■choose (番号)
　直前のトークの選択肢・アンカーを選び、ベースウェアと同じイベントを
　送ります(OnChoiceSelectEx、OnChoiceSelect など)。
■follow (on|off)
　GETの応答のあと、ベースウェアと同じようにOnTranslateと、
　\![raise]・\![notify]・\![embed]の指すイベントを送ります(on)。
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

