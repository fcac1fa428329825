// What checking needs from the system: this program started again for one
// session, and the ending signals taken over while the sessions run (they
// are waited for together with the children).
#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

// While one lives, the ending signals (SIGINT, SIGTERM, SIGHUP; on Windows
// Ctrl+C, Ctrl+Break and the close event) no longer end the process: they
// end the wait for the children, and `ending_signal()` says which came.
class EndingSignals {
 public:
  EndingSignals();
  ~EndingSignals();
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;
};
// 0 while no ending signal came; else the exit status it calls for (128 + the
// signal's number on POSIX, 130 for Ctrl+C on Windows).
int ending_signal();

// This program run again with `args` in `folder`, with nothing to read, its
// output going to the file `out` and its errors to `err`. It runs in a group
// of its own (a process group, or a job on Windows), so that ending it ends
// everything it started.
class Child {
 public:
  Child() = default;
  ~Child() { end(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // False when it could not be started. The environment variable `name`
  // (ASCII) holds `value` for it.
  bool start(const std::vector<std::filesystem::path>& args, const std::filesystem::path& folder,
             const std::filesystem::path& out, const std::filesystem::path& err, const char* name,
             const std::filesystem::path& value);
  bool running() const { return running_; }
  // Once it ended: how. A crash ends it with a signal on POSIX, with an
  // exception code for its exit code on Windows.
  enum class Ending { status, signal, exception };
  Ending ending() const { return ending_; }
  unsigned long code() const { return code_; }  // the status, signal or exception code
  bool ended_well() const { return ending_ == Ending::status && code_ == 0; }
  // True, and the status kept, when it has ended; does not wait.
  bool ended();
  // Ends it and all it started, and waits for it.
  void end();
#ifdef _WIN32
  void* process_handle() const { return process_; }
#endif

 private:
  bool running_ = false;
  Ending ending_ = Ending::status;
  unsigned long code_ = 0;
#ifdef _WIN32
  void* process_ = nullptr;
  void* job_ = nullptr;
#else
  int pid_ = 0;
#endif
};

// Waits until one of `children` has ended, an ending signal has come, or
// `until` has passed, whichever is first.
void wait_for_children(const std::vector<Child*>& children,
                       std::chrono::steady_clock::time_point until);
