# --help prints the usage in the user's language (English here; Japanese on Windows, in code page 932) and ends; nothing is loaded
@args --help
@module table shiori.dll
@input
@output
@include parts/usage.txt
