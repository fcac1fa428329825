// The user's language on POSIX: the locale the environment names for messages.
#include <cstdlib>
#include <cstring>

#include "console/messages.h"

bool user_reads_japanese() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return std::strncmp(value, "ja", 2) == 0;
  }
  return false;
}
