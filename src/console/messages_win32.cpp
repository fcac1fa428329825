// The user's language on Windows: a Japanese system runs code page 932.
#include <windows.h>

#include "console/messages.h"

bool user_reads_japanese() { return GetACP() == 932; }
