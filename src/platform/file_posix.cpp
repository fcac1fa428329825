// Placeholder: files arrive with the descriptor work.
#include "platform/platform.h"

HANDLE CreateFileA(LPCSTR, DWORD, DWORD, void*, DWORD, DWORD, HANDLE) { return INVALID_HANDLE_VALUE; }
DWORD GetFileSize(HANDLE, LPDWORD) { return INVALID_FILE_SIZE; }
BOOL ReadFile(HANDLE, LPVOID, DWORD, LPDWORD, void*) { return FALSE; }
BOOL CloseHandle(HANDLE) { return FALSE; }
