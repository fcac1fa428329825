// The Windows calls palvane uses, declared for POSIX with minimal types of our
// own and implemented in the *_posix.cpp files beside this header.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using UINT = unsigned int;
using CHAR = char;
using WCHAR = char16_t;  // UTF-16 units, as on Windows
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPBOOL = BOOL*;
using LPVOID = void*;
using LPDWORD = DWORD*;
using SIZE_T = std::size_t;
using HANDLE = void*;
using HMODULE = void*;
using HGLOBAL = void*;
using FARPROC = int (*)();
using PHANDLER_ROUTINE = BOOL (*)(DWORD);

#define WINAPI
#ifndef __cdecl
#define __cdecl
#endif

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

inline constexpr UINT CP_ACP = 0;  // CP932 here
inline constexpr UINT CP_UTF8 = 65001;
// Accepted, and nothing to do: iconv maps no character to a look-alike.
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;
// Ours, no Windows code page: the encoding of the user's locale, which is
// what file names and arguments are in here (UTF-8 when the locale names none).
inline constexpr UINT kLocaleCodePage = 0x10000;

inline constexpr UINT GMEM_FIXED = 0;

inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;

inline constexpr DWORD CTRL_C_EVENT = 0;
inline constexpr DWORD CTRL_BREAK_EVENT = 1;
inline constexpr DWORD CTRL_CLOSE_EVENT = 2;
inline constexpr DWORD CTRL_LOGOFF_EVENT = 5;
inline constexpr DWORD CTRL_SHUTDOWN_EVENT = 6;

// Libraries: dlopen, dlsym, dlclose.
HMODULE LoadLibraryA(LPCSTR lpLibFileName);
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
BOOL FreeLibrary(HMODULE hLibModule);
// The library of that file when it is loaded, else null; it takes no
// reference, so the handle is only a mark.
HMODULE GetModuleHandleA(LPCSTR lpModuleName);

// Global memory: malloc and free, the POSIX module convention.
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
HGLOBAL GlobalFree(HGLOBAL hMem);

// Code pages: 0 is CP932, 65001 is UTF-8, kLocaleCodePage the locale's; no
// other is known.
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar);
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar);

// Files: open for reading, with an exclusive lock for share mode 0.
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   void* lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);
DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh);
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
              LPDWORD lpNumberOfBytesRead, void* lpOverlapped);
BOOL CloseHandle(HANDLE hObject);
DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer);

// Control events from signals: SIGINT is Ctrl+C, SIGTERM shutdown, SIGHUP
// the close event; handlers run on a thread of their own.
BOOL SetConsoleCtrlHandler(PHANDLER_ROUTINE HandlerRoutine, BOOL Add);
void Sleep(DWORD dwMilliseconds);

// The time of day in the user's time zone, to the millisecond.
struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
void GetLocalTime(SYSTEMTIME* lpSystemTime);
