# a UTF-8 Value holding every byte 0x01..0xFF: ASCII as it is, each byte from 0x80 up one U+FFFD (none starts a valid sequence here), and the prompt goes on
@only posix
@module every_byte shiori.dll
@input
get utf8
get hello
unload
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>	
 !"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~��������������������������������������������������������������������������������������������������������������������������������
>hello
>* SHIORIを破棄しました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

