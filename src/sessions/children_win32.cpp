#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cwchar>
#include <string_view>

#include "sessions/children.h"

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

std::wstring wide_name(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// The environment block with `name` set to `value` (an empty one unsets it).
std::wstring environment_with(const std::wstring& name, const std::wstring& value) {
  std::wstring block;
  wchar_t* strings = GetEnvironmentStringsW();
  for (const wchar_t* entry = strings; entry != nullptr && *entry != L'\0';
       entry += wcslen(entry) + 1) {
    const std::wstring_view text(entry);
    if (text.size() > name.size() && text[name.size()] == L'=' &&
        _wcsnicmp(entry, name.c_str(), name.size()) == 0)
      continue;
    block.append(text);
    block += L'\0';
  }
  if (strings != nullptr) FreeEnvironmentStringsW(strings);
  if (!value.empty()) block += name + L"=" + value + L'\0';
  block += L'\0';
  return block;
}

std::atomic<int> g_ending{0};
HANDLE g_wake = nullptr;  // set when an ending event comes
HANDLE g_done = nullptr;  // set once the check has cleaned up

// Runs on a thread of the system's. Ctrl+C and Ctrl+Break are handled;
// after the others the system ends the process once this returns, so it
// waits a while for the check to clean up first.
BOOL WINAPI take_ending(DWORD code) {
  const bool interrupt = code == CTRL_C_EVENT || code == CTRL_BREAK_EVENT;
  int expected = 0;
  g_ending.compare_exchange_strong(expected, interrupt ? 130 : 129);
  SetEvent(g_wake);
  if (!interrupt) WaitForSingleObject(g_done, 10000);
  return TRUE;
}

}  // namespace

EndingSignals::EndingSignals() {
  g_wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  g_done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(take_ending, TRUE);
}

EndingSignals::~EndingSignals() { SetEvent(g_done); }

int ending_signal() { return g_ending.load(); }

bool Child::start(const std::vector<std::filesystem::path>& args,
                  const std::filesystem::path& folder, const std::filesystem::path& out,
                  const std::filesystem::path& err, const char* name,
                  const std::filesystem::path& value) {
  wchar_t program[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH * 4);
  if (length == 0 || length >= MAX_PATH * 4) return false;
  std::wstring line;
  append_quoted(line, program);
  for (const std::filesystem::path& arg : args) append_quoted(line, arg.native());
  std::wstring env = environment_with(wide_name(name), value.native());

  InheritedHandle in(L"NUL", GENERIC_READ, OPEN_EXISTING);
  InheritedHandle output(out.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
  InheritedHandle errors(err.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
  if (!in.ok() || !output.ok() || !errors.ok()) return false;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.handle;
  startup.hStdOutput = output.handle;
  startup.hStdError = errors.handle;
  PROCESS_INFORMATION process{};
  // Started held, so that it is in the job before it can start anything.
  if (!CreateProcessW(program, line.data(), nullptr, nullptr, TRUE,
                      CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT, env.data(), folder.c_str(),
                      &startup, &process))
    return false;
  job_ = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (job_ != nullptr &&
      (!SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
       !AssignProcessToJobObject(job_, process.hProcess))) {
    CloseHandle(job_);
    job_ = nullptr;
  }
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  process_ = process.hProcess;
  running_ = true;
  return true;
}

bool Child::ended() {
  if (!running_) return true;
  if (WaitForSingleObject(process_, 0) != WAIT_OBJECT_0) return false;
  end();
  return true;
}

void Child::end() {
  if (!running_) return;
  if (job_ != nullptr) TerminateJobObject(job_, 1);
  TerminateProcess(process_, 1);  // a no-op once it has ended
  WaitForSingleObject(process_, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process_, &status);
  // The codes of exceptions have both top bits set (STATUS_SEVERITY_ERROR).
  ending_ = status >= 0xC0000000UL ? Ending::exception : Ending::status;
  code_ = status;
  CloseHandle(process_);
  if (job_ != nullptr) CloseHandle(job_);  // ends what is left in it
  process_ = job_ = nullptr;
  running_ = false;
}

void wait_for_children(const std::vector<Child*>& children,
                       std::chrono::steady_clock::time_point until) {
  while (g_ending.load() == 0) {
    std::vector<HANDLE> handles{g_wake};
    for (Child* child : children) {
      if (child->ended()) return;
      if (handles.size() < MAXIMUM_WAIT_OBJECTS) handles.push_back(child->process_handle());
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE,
                           static_cast<DWORD>(std::min<long long>(left.count() + 1, 0x7FFFFFFF)));
  }
}
