// The Windows calls palvane is written against. On Windows they come from
// <windows.h>; elsewhere from a small shim of our own with the same names, so
// every subsystem reads the same on both builds.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/win_posix.h"
#endif

// The separator that CShiori::load puts after the current directory.
#ifdef _WIN32
inline constexpr char kPathSeparator[] = "\\";
#else
inline constexpr char kPathSeparator[] = "/";
#endif
