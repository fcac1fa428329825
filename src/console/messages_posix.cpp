// The user's language on POSIX: the locale the environment names for messages.
#include "console/messages.h"
#include "text/iconv_posix.h"

bool user_reads_japanese() { return locale_name_for("LC_MESSAGES").substr(0, 2) == "ja"; }
