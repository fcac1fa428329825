// Libraries on POSIX: dlopen, dlsym and dlclose.
#include <dlfcn.h>

#include <cstring>

#include "platform/platform.h"

HMODULE LoadLibraryA(LPCSTR lpLibFileName) {
  if (lpLibFileName == nullptr) return nullptr;
  // Resolve everything now, so a module with a missing symbol fails here and
  // not in the middle of a request.
  return dlopen(lpLibFileName, RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  if (hModule == nullptr || lpProcName == nullptr) return nullptr;
  void* symbol = dlsym(hModule, lpProcName);
  FARPROC proc;
  static_assert(sizeof proc == sizeof symbol);
  std::memcpy(&proc, &symbol, sizeof proc);
  return proc;
}

BOOL FreeLibrary(HMODULE hLibModule) { return hLibModule != nullptr && dlclose(hLibModule) == 0; }

HMODULE GetModuleHandleA(LPCSTR lpModuleName) {
  if (lpModuleName == nullptr) return nullptr;
  void* loaded = dlopen(lpModuleName, RTLD_NOW | RTLD_NOLOAD);
  if (loaded != nullptr) dlclose(loaded);  // the reference the look took
  return loaded;
}
