# in a Japanese locale --help prints the usage in Japanese alone, as the Windows build does in code page 932
@only posix
@env LANG=ja_JP.UTF-8
@args --help
@module table shiori.dll
@input
@output
@include parts/usage_japanese.txt
