// The user's locale on POSIX, read from the environment as setlocale would.
#pragma once

#include <string>
#include <string_view>

// The encoding of the user's locale (LC_CTYPE as the environment sets it; the
// process locale stays), as iconv names it: CP932 for any Shift_JIS, since
// text made on Windows uses CP932's mappings, and UTF-8 when the locale names
// none or one that iconv does not know. Terminals and file names use it.
std::string locale_codeset();

// The name setlocale gives `category` ("LC_CTYPE", "LC_MESSAGES"...) from the
// environment: LC_ALL, else the category's own variable, else LANG; empty
// for none.
std::string_view locale_name_for(const char* category);
