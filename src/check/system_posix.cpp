/*
 * Opens, syncs and replaces files and starts this program again through POSIX calls. run_self
 * lists the child's redirections and folder as spawn actions, which the child carries out in the
 * order they were added, then waits and folds the wait status into one number.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "check/system.h"

extern char** environ;

namespace {

std::string self_path() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  // readlink adds no terminator and cuts a long path silently, so a full buffer counts as cut. The
  // empty name makes run_self give -1.
  return n > 0 && static_cast<std::size_t>(n) < sizeof path ? std::string(path, n) : "";
}

// posix_spawn's file actions and attributes, released however we leave.
struct SpawnActions {
  SpawnActions() { posix_spawn_file_actions_init(&actions); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
  posix_spawn_file_actions_t actions;
};

}  // namespace

std::FILE* open_file(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

bool sync_file(std::FILE* file) { return fsync(fileno(file)) == 0; }

bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::error_code& error) {
  // rename works only within one file system; across two it fails, and `to` stays as it was.
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  error.assign(errno, std::generic_category());
  return false;
}

int run_self(const std::vector<std::filesystem::path>& args, const std::filesystem::path& folder,
             const std::filesystem::path& out, const std::filesystem::path& err) {
  const std::string program = self_path();
  if (program.empty()) return -1;
  // These pointers reach into `program` and `args`, which must stay unchanged until the spawn.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::filesystem::path& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  // The files are opened before the change of folder, by their full names.
  SpawnActions spawn;
  posix_spawn_file_actions_t* actions = &spawn.actions;
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (posix_spawn_file_actions_addopen(actions, 0, "/dev/null", O_RDONLY, 0) != 0 ||
      posix_spawn_file_actions_addopen(actions, 1, out.c_str(), flags, 0644) != 0 ||
      posix_spawn_file_actions_addopen(actions, 2, err.c_str(), flags, 0644) != 0 ||
      posix_spawn_file_actions_addchdir_np(actions, folder.c_str()) != 0)
    return -1;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), actions, nullptr, argv.data(), environ) != 0) return -1;

  int status = 0;
  // A signal can break off the wait while the child still runs, so EINTR means wait again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child ended by signal 9 gives 137; one that exits with 3 gives 3.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}
