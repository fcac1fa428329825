// Checking's children on Linux, not any POSIX system: the program is found
// through /proc, the folder is changed by glibc's posix_spawn extension, and
// the wait is sigtimedwait's.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sessions/children.h"

extern char** environ;

namespace {

std::string self_path() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  return n > 0 && static_cast<std::size_t>(n) < sizeof path ? std::string(path, n) : "";
}

// posix_spawn's file actions and attributes, released however we leave.
struct Spawn {
  Spawn() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~Spawn() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

sigset_t ending_set() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
  return set;
}

// What sigtimedwait waits for: the ending signals and a child's end.
sigset_t waited_set() {
  sigset_t set = ending_set();
  sigaddset(&set, SIGCHLD);
  return set;
}

std::atomic<int> g_ending{0};
sigset_t g_saved_mask;

// The environment with `name` set to `value`.
std::vector<std::string> environment_with(const std::string& name, const std::string& value) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, name.c_str(), name.size()) != 0 || (*entry)[name.size()] != '=')
      env.emplace_back(*entry);
  }
  if (!value.empty()) env.push_back(name + "=" + value);
  return env;
}

// The spawned program starts with the signal mask and handlers of a fresh
// process, in a process group of its own.
bool prepare(Spawn& spawn, const std::filesystem::path& folder, const std::filesystem::path& out,
             const std::filesystem::path& err) {
  posix_spawn_file_actions_t* actions = &spawn.actions;
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  // The files are opened before the change of folder, by their full names.
  if (posix_spawn_file_actions_addopen(actions, 0, "/dev/null", O_RDONLY, 0) != 0 ||
      posix_spawn_file_actions_addopen(actions, 1, out.c_str(), flags, 0644) != 0 ||
      posix_spawn_file_actions_addopen(actions, 2, err.c_str(), flags, 0644) != 0 ||
      posix_spawn_file_actions_addchdir_np(actions, folder.c_str()) != 0)
    return false;
  sigset_t none, defaults = waited_set();
  sigemptyset(&none);
  return posix_spawnattr_setsigmask(&spawn.attributes, &none) == 0 &&
         posix_spawnattr_setsigdefault(&spawn.attributes, &defaults) == 0 &&
         posix_spawnattr_setpgroup(&spawn.attributes, 0) == 0 &&
         posix_spawnattr_setflags(&spawn.attributes, POSIX_SPAWN_SETSIGMASK |
                                                         POSIX_SPAWN_SETSIGDEF |
                                                         POSIX_SPAWN_SETPGROUP) == 0;
}

}  // namespace

// The signals are blocked, and taken only by sigtimedwait in
// wait_for_children: no handler runs at an awkward moment.
EndingSignals::EndingSignals() {
  const sigset_t set = waited_set();
  pthread_sigmask(SIG_BLOCK, &set, &g_saved_mask);
}

EndingSignals::~EndingSignals() { pthread_sigmask(SIG_SETMASK, &g_saved_mask, nullptr); }

int ending_signal() { return g_ending.load(); }

bool Child::start(const std::vector<std::filesystem::path>& args,
                  const std::filesystem::path& folder, const std::filesystem::path& out,
                  const std::filesystem::path& err, const char* name,
                  const std::filesystem::path& value) {
  const std::string program = self_path();
  if (program.empty()) return false;
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::filesystem::path& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env = environment_with(name, value.native());
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  Spawn spawn;
  if (!prepare(spawn, folder, out, err)) return false;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &spawn.actions, &spawn.attributes, argv.data(),
                  envp.data()) != 0)
    return false;
  pid_ = pid;
  running_ = true;
  return true;
}

bool Child::ended() {
  if (!running_) return true;
  // A look that leaves it a zombie: its process group cannot be taken by
  // another until it is reaped, so what it started and left behind can go
  // with it first.
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
      info.si_pid == 0)
    return false;
  end();
  return true;
}

void Child::end() {
  if (!running_) return;
  kill(-pid_, SIGKILL);
  int status = 0;
  pid_t done = 0;
  while ((done = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
  }
  running_ = false;
  ending_ = done >= 0 && WIFSIGNALED(status) ? Ending::signal : Ending::status;
  code_ = done < 0 ? 255 : WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
}

void wait_for_children(const std::vector<Child*>& children,
                       std::chrono::steady_clock::time_point until) {
  const sigset_t set = waited_set();
  while (g_ending.load() == 0) {
    for (Child* child : children) {
      if (child->ended()) return;
    }
    const auto left = until - std::chrono::steady_clock::now();
    if (left <= left.zero()) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    const timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    const int signal = sigtimedwait(&set, nullptr, &wait);
    if (signal > 0 && signal != SIGCHLD) g_ending = 128 + signal;
  }
}
