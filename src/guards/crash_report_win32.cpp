// The crash report on Windows: an unhandled-exception filter that writes the
// armed line, hands the exception to the previous filter, and then ends the
// process with the exception's code. The system's crash machinery stays out:
// a dialog would hold an unattended run until its timeout, and Wine's
// debugger, which takes no notice of the error mode, would dump its report
// into the console.
#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "guards/crash_report.h"

namespace {

LPTOP_LEVEL_EXCEPTION_FILTER g_previous = nullptr;

// "0x" and `digits` hex digits of `value` at `out`; returns the end.
char* put_hex(char* out, std::uintptr_t value, int digits) {
  constexpr char kHex[] = "0123456789ABCDEF";
  *out++ = '0';
  *out++ = 'x';
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) *out++ = kHex[(value >> shift) & 0xF];
  return out;
}

char* put_text(char* out, const char* text) {
  while (*text != '\0') *out++ = *text++;
  return out;
}

// The image that holds `address` (its base is its module handle); 0 for
// memory that is no image.
std::uintptr_t image_of(const void* address) {
  MEMORY_BASIC_INFORMATION region{};
  if (VirtualQuery(address, &region, sizeof region) == 0 || region.Type != MEM_IMAGE) return 0;
  return reinterpret_cast<std::uintptr_t>(region.AllocationBase);
}

// The export of the image at `base` nearest below `address`, from its export
// directory, which is mapped with it.
void nearest_export(std::uintptr_t base, std::uintptr_t address, CrashSite& site) {
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return;
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return;
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (directory.VirtualAddress == 0 || directory.Size == 0) return;
  const auto* exports =
      reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
  const auto* functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
  const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  const auto* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
  const std::uintptr_t offset = address - base;
  DWORD best = 0;
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    if (ordinals[i] >= exports->NumberOfFunctions) continue;
    const DWORD at = functions[ordinals[i]];
    // One inside the directory forwards to another DLL: no code here.
    if (at - directory.VirtualAddress < directory.Size) continue;
    if (at == 0 || at > offset || at <= best) continue;
    best = at;
    site.symbol = reinterpret_cast<const char*>(base + names[i]);
    site.symbol_address = base + at;
  }
}

char g_other_file[MAX_PATH + 1];  // the file of a crash outside the module

std::uintptr_t g_module_base = 0;

}  // namespace

CrashSite crash_site_of(const void* address) noexcept {
  const std::uintptr_t module_base = g_module_base;
  CrashSite site;
  site.address = reinterpret_cast<std::uintptr_t>(address);
  site.base = image_of(address);
  if (site.base == 0) return site;
  if (site.base != module_base) {
    const DWORD length = GetModuleFileNameA(reinterpret_cast<HMODULE>(site.base), g_other_file,
                                            sizeof g_other_file - 1);
    g_other_file[length < sizeof g_other_file ? length : 0] = '\0';
    site.file = g_other_file;
  }
  nearest_export(site.base, site.address, site);
  return site;
}

namespace {

LONG WINAPI on_crash(EXCEPTION_POINTERS* info) {
  // "exception 0xC0000005 at 0x0040123F", formatted without the heap, which
  // the crash may have broken.
  char cause[64];
  const EXCEPTION_RECORD& record = *info->ExceptionRecord;
  char* end = put_text(cause, "exception ");
  end = put_hex(end, record.ExceptionCode, 8);
  end = put_text(end, " at ");
  end = put_hex(end, reinterpret_cast<std::uintptr_t>(record.ExceptionAddress),
                static_cast<int>(sizeof(void*) * 2));
  *end = '\0';
  write_crash_report(cause, crash_site_of(record.ExceptionAddress));
  const LONG previous = g_previous != nullptr ? g_previous(info) : EXCEPTION_CONTINUE_SEARCH;
  if (previous != EXCEPTION_CONTINUE_SEARCH) return previous;
  // Not ExitProcess: the module's detach code must not run after its crash.
  TerminateProcess(GetCurrentProcess(), record.ExceptionCode);
  return EXCEPTION_EXECUTE_HANDLER;
}

// A module that calls exit runs the C runtime's exit handlers, this one
// among them; the status it gave is not to be had here.
void on_exit_call() { write_exit_report(""); }

}  // namespace

// The filter runs on any thread, on the system's reserve for a stack overflow.
void prepare_thread_for_module_calls() {}

void prepare_crash_place(const void* inside) {
  g_module_base = image_of(inside);
  char path[MAX_PATH + 1];
  const DWORD length =
      g_module_base != 0
          ? GetModuleFileNameA(reinterpret_cast<HMODULE>(g_module_base), path, sizeof path - 1)
          : 0;
  path[length < sizeof path ? length : 0] = '\0';
  keep_crash_place(g_module_base, path);
}

void install_crash_report() {
  keep_own_base(reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr)));
  // No dialog for a crash, a missing DLL or a drive without its disk; the
  // run says why itself. Whatever mode was set before is kept.
  constexpr UINT kQuiet = SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX;
  SetErrorMode(SetErrorMode(0) | kQuiet);
  g_previous = SetUnhandledExceptionFilter(on_crash);
  std::atexit(on_exit_call);
}
