/*
 * Judges by the system's ANSI code page, not the display language.
 */
#include <windows.h>

#include "platform/locale.h"

bool user_reads_japanese() { return GetACP() == 932; }
