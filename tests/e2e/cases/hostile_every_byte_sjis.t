# a Shift_JIS Value holding every byte 0x01..0xFF (control bytes included, so the line below holds them raw): printed as CP932 decodes it, and the prompt goes on
@module every_byte shiori.dll
# Windows' code page 932 writes the NEC-selected IBM extensions back as IBM codes (FA40 for
# EEEF, FAFB for EDDF) and takes FC FD as one unmapped pair; the expected text is written
# as Python's cp932 encodes it, so on Windows those bytes read as Python would write them.
@windows @mask \xfa@ ⅰ
@windows @mask \xfa\xfb 涇
@windows @mask \x81E\xfe\xff\r ・\r
@input
get sjis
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
 !"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~≠ヤ・㊧炎旧克署葬灯楓利劒屆撼泛｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ珮粤蒟跚韜・・ⅰ涇・
>hello
>* SHIORIを破棄しました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

