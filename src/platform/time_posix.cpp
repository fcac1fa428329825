// The time of day for POSIX, as Windows' GetLocalTime gives it.
#include <ctime>

#include "platform/platform.h"

void GetLocalTime(SYSTEMTIME* lpSystemTime) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);  // the thread-safe form: any thread may ask
  *lpSystemTime = {
      static_cast<WORD>(local.tm_year + 1900), static_cast<WORD>(local.tm_mon + 1),
      static_cast<WORD>(local.tm_wday),        static_cast<WORD>(local.tm_mday),
      static_cast<WORD>(local.tm_hour),        static_cast<WORD>(local.tm_min),
      static_cast<WORD>(local.tm_sec),         static_cast<WORD>(now.tv_nsec / 1000000)};
}
