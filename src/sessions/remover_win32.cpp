#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

#include "sessions/remover.h"

namespace {

// Tells the remover which process to wait for and what to remove:
// "HANDLE;FOLDER", the handle inherited, in decimal.
constexpr wchar_t kRemoverVariable[] = L"PALVANE_REMOVE_WHEN_ENDED";

}  // namespace

bool remove_when_ended(const std::filesystem::path& folder) {
  wchar_t program[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH * 4);
  if (length == 0 || length >= MAX_PATH * 4) return false;
  HANDLE self = nullptr, errors = nullptr;
  const HANDLE process = GetCurrentProcess();
  if (!DuplicateHandle(process, process, process, &self, SYNCHRONIZE, TRUE, 0)) return false;
  // Standard error is handed on, so that whoever reads it waits for the
  // folder to go.
  DuplicateHandle(process, GetStdHandle(STD_ERROR_HANDLE), process, &errors, 0, TRUE,
                  DUPLICATE_SAME_ACCESS);
  const std::wstring value =
      std::to_wstring(reinterpret_cast<std::uintptr_t>(self)) + L";" + folder.native();
  std::wstring line = L"\"" + std::wstring(program) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdError = errors;
  PROCESS_INFORMATION started{};
  // Set for the remover only: nothing else runs yet, and it is gone before
  // the module loads. Without a console, no Ctrl+C or close event reaches it.
  SetEnvironmentVariableW(kRemoverVariable, value.c_str());
  const bool ok = CreateProcessW(program, line.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                                 nullptr, nullptr, &startup, &started) != 0;
  SetEnvironmentVariableW(kRemoverVariable, nullptr);
  if (ok) {
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
  }
  CloseHandle(self);
  if (errors != nullptr) CloseHandle(errors);
  return ok;
}

bool ran_as_remover() {
  wchar_t value[MAX_PATH * 4 + 32];
  const DWORD length = GetEnvironmentVariableW(kRemoverVariable, value, MAX_PATH * 4 + 32);
  if (length == 0 || length >= MAX_PATH * 4 + 32) return false;
  const std::wstring_view text(value, length);
  const std::size_t semicolon = text.find(L';');
  if (semicolon == std::wstring_view::npos) return false;
  const auto handle =
      reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::wcstoull(value, nullptr, 10)));
  WaitForSingleObject(handle, INFINITE);
  CloseHandle(handle);
  const std::filesystem::path folder(std::wstring(text.substr(semicolon + 1)));
  // Its files may stay in use a moment after the process has ended.
  for (int attempt = 0; attempt < 50 && !remove_folder(folder); ++attempt) Sleep(100);
  return true;
}
