// The Windows calls palvane is written against. On Windows they come from
// <windows.h>; elsewhere from a small shim of our own with the same names, so
// every subsystem reads the same on both builds.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/win_posix.h"
#endif

// Where the two platforms differ in meaning: the separator CShiori::load puts
// after the current directory, the characters that end a folder in a path,
// which names already say where a file is (those are not put under the
// current directory), and the suffix of a module built for this system.
#ifdef _WIN32
inline constexpr char kPathSeparator[] = "\\";
inline constexpr char kFolderEnds[] = "\\/";
inline constexpr char kModuleSuffix[] = ".dll";
inline bool is_absolute_path(const char* name) {
  const bool drive = ((name[0] | 0x20) >= 'a' && (name[0] | 0x20) <= 'z') && name[1] == ':';
  return drive || name[0] == '\\' || name[0] == '/';
}
#else
inline constexpr char kPathSeparator[] = "/";
inline constexpr char kFolderEnds[] = "/";
inline constexpr char kModuleSuffix[] = ".so";
inline bool is_absolute_path(const char* name) { return name[0] == '/'; }
#endif

// The encoding of file names (and of the command line): the ANSI code page on
// Windows, as the module's "Shift_JIS" is; on POSIX the locale's, a different
// thing from the module's CP932.
#ifdef _WIN32
inline constexpr UINT kFileNameCodePage = CP_ACP;
#else
inline constexpr UINT kFileNameCodePage = kLocaleCodePage;
#endif
