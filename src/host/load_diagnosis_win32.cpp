// Why LoadLibraryA failed. Windows gives one code for a missing file and a
// missing dependency, and another for text and a DLL of the other machine, so
// the file itself is read: its header, and the DLLs its import table names.
#include <windows.h>

#include <memory>

#include "host/load_diagnosis.h"

namespace {

constexpr DWORD kMostRead = 256u << 20;  // no module is this big

struct HandleCloser {
  void operator()(HANDLE h) const { CloseHandle(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

std::string windows_error(DWORD code) { return "Windows error " + std::to_string(code); }

// The whole file, or the error that kept it.
bool read_file(const std::string& path, std::string& image, DWORD& error) {
  HANDLE opened = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    return false;
  }
  const Handle file(opened);
  DWORD high = 0;
  const DWORD size = GetFileSize(opened, &high);
  image.resize(high != 0 || size > kMostRead ? kMostRead : size);
  DWORD got = 0;
  if (!image.empty() &&
      !ReadFile(opened, image.data(), static_cast<DWORD>(image.size()), &got, nullptr)) {
    error = GetLastError();
    return false;
  }
  image.resize(got);
  return true;
}

// The current folder as Windows knows it, which GetCurrentDirectoryA could
// only give with stand-ins when the ANSI code page lacks one of its characters.
bool folder_fits_code_page() {
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  if (size == 0) return true;
  std::wstring folder(size, L'\0');
  const DWORD length = GetCurrentDirectoryW(size, folder.data());
  // Converted for real: a size query need not say whether it stood in.
  std::string bytes(std::size_t{length} * 2 + 1, '\0');
  BOOL lossy = FALSE;
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, folder.data(), static_cast<int>(length),
                      bytes.data(), static_cast<int>(bytes.size()), nullptr, &lossy);
  return !lossy;
}

bool is_api_set(const std::string& name) {
  return name.compare(0, 7, "api-ms-") == 0 || name.compare(0, 7, "ext-ms-") == 0;
}

// Whether the loader would find `name` where it looks for a dependency. Mapped
// as data, so that nothing of it runs.
bool findable(const std::string& name) {
  if (is_api_set(name) || GetModuleHandleA(name.c_str()) != nullptr) return true;
  HMODULE found = LoadLibraryExA(name.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (found == nullptr) return false;
  FreeLibrary(found);
  return true;
}

}  // namespace

std::string module_build() { return std::string(PALVANE_MACHINE) + " " + kPeFormat; }

LoadFailure diagnose_load_failure(const std::string& path) {
  const DWORD refusal = GetLastError();  // first: any call after this may replace it

  std::string image;
  DWORD error = 0;
  if (!read_file(path, image, error)) {
    // The path then holds stand-ins, which name no file or no valid one.
    if (!folder_fits_code_page()) return {LoadProblem::folder_not_in_code_page, {}};
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
      return {LoadProblem::not_found, {}};
    return {LoadProblem::unreadable, windows_error(error)};
  }
  const std::string built = built_as(image);
  if (built.empty()) return {LoadProblem::not_a_library, {}};
  if (built != module_build()) return {LoadProblem::wrong_machine, built};
  for (const std::string& name : pe_imports(image)) {
    if (!findable(name)) return {LoadProblem::missing_library, name};
  }
  return {LoadProblem::refused, windows_error(refusal)};
}
