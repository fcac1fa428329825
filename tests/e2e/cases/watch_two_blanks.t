# with watch on, a line ignored for two blanks in a row sends nothing, and so does not reload the module either: the change waits for the next request
@args --watch
@module dictionary shiori.dll
@file dic/talk.dic
hello
@end
@when hello\n> :: write dic/talk.dic second
@when hello\n> :: type get  talk
@when hello\n>> :: type get talk
@when second\n> :: close-stdin
@stderr
@include parts/identity_unanswered.txt
@posix palvane: two blanks in a row make an empty word where get needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、get に渡す語が空になりました。この行は無視しました
@posix palvane: watch: dic/talk.dic has changed, so the module is reloaded
@windows palvane: watch: dic\talk.dic が変わったため、モジュールを読み込み直します
@include parts/identity_unanswered.txt
@end
@input
get talk
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>hello
>>* SHIORIを破棄しました *
shiori: shiori.dll
* SHIORIを読み込みました *
second
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
