/*
 * Opens, syncs and replaces files and starts this program again through the Windows API. run_self
 * joins the arguments into one quoted command line, opens three inheritable handles for the
 * child's standard streams, and waits for its exit code. The handles close themselves on every way
 * out.
 */
#include <windows.h>

#include <io.h>

#include "check/system.h"

namespace {

// One argument as the C runtime splits a command line: in quotes, with the
// backslashes before a quote (and before the closing one) doubled.
void append_quoted(std::wstring& line, const std::wstring& arg) {
  if (!line.empty()) line += L' ';
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows what they mean. Before a quote, one
    // becomes three: two for itself and one to escape the quote. Before anything else they stay as
    // they are, so a\b is unchanged.
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

// A handle the child inherits, closed with the object.
struct InheritedHandle {
  InheritedHandle(const wchar_t* name, DWORD access, DWORD creation) {
    // TRUE makes the handle inheritable, and it reaches the child only because CreateProcessW is
    // also told to inherit handles.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    handle = CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~InheritedHandle() {
    if (ok()) CloseHandle(handle);
  }
  InheritedHandle(const InheritedHandle&) = delete;
  InheritedHandle& operator=(const InheritedHandle&) = delete;
  bool ok() const { return handle != INVALID_HANDLE_VALUE; }
  HANDLE handle;
};

}  // namespace

std::FILE* open_file(const std::filesystem::path& path, const char* mode) {
  const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(path.c_str(), wide_mode.c_str());
}

bool sync_file(std::FILE* file) { return _commit(_fileno(file)) == 0; }

bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::error_code& error) {
  // Without a flag that allows copying, a move to another volume fails rather than becoming a copy
  // that readers could see half done.
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  error.assign(static_cast<int>(GetLastError()), std::system_category());
  return false;
}

int run_self(const std::vector<std::filesystem::path>& args, const std::filesystem::path& folder,
             const std::filesystem::path& out, const std::filesystem::path& err) {
  wchar_t program[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH * 4);
  // A path too long for the buffer is cut and the buffer's size returned, so that length counts as
  // failure too.
  if (length == 0 || length >= MAX_PATH * 4) return -1;
  std::wstring line;
  append_quoted(line, program);
  for (const std::filesystem::path& arg : args) append_quoted(line, arg.native());

  InheritedHandle in(L"NUL", GENERIC_READ, OPEN_EXISTING);
  InheritedHandle output(out.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
  InheritedHandle errors(err.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
  if (!in.ok() || !output.ok() || !errors.ok()) return -1;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.handle;
  startup.hStdOutput = output.handle;
  startup.hStdError = errors.handle;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it needs the string's own buffer and not a
  // constant one.
  if (!CreateProcessW(program, line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                      &startup, &process))
    return -1;
  // Closing the thread's handle doesn't stop the child. The process handle has to stay open until
  // the exit code is read.
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
