# --version prints the name and version and ends; nothing is loaded
@args --version
@module table shiori.dll
@input
@output
palvane 1.0.0
