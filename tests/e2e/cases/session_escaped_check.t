# a check reads a line ending in " (esc)" as the line its escapes stand for, however they are written (upper-case digits, a character as its bytes): the output's control characters match it
@args --check s.txt
@module every_byte shiori.dll
@mask \(\d+\x20ms\) (N ms)
@file s.txt
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get utf8
\x01\x02\x03\x04\x05\x06\x07\x08	 (esc)
\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1B\x1c\x1d\x1e\x1f \x21"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~\x7f�������������������������������������������������������������������������������������������������������������������������������� (esc)
>get hello
hello
>unload
* SHIORIを破棄しました *
>exit
　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

@end
@input
@output
ok s.txt (N ms)
1 passed, 0 failed
