// The user's language: Japanese or not, for the message table.
#pragma once

// POSIX: LC_ALL, LC_MESSAGES or LANG names a Japanese locale. Windows: the
// system runs code page 932.
bool user_reads_japanese();
