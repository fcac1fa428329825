# on POSIX a descriptor that names the Windows DLL: the load fails, and stderr says what the file is and which .so to give instead
@only posix
@file descript.txt
shiori,yaya.dll
@end
@module windows_module.dll yaya.dll
@module table yaya.so
@stderr
@posix palvane: cannot load {work}/yaya.dll: built as x86 (32-bit) Windows DLL, but this palvane needs x86-64 ELF library; on this system give the module built for it, a .so file (such as yaya.so)
@end
@input
load yaya.so
exit
@output
* palvane ver 1.0 *
* SHIORI(yaya.dll)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>shiori: yaya.so
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
