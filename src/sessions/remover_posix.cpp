#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "sessions/remover.h"

// A child forked while no other thread runs: it waits for the end of a pipe
// whose writing end only this process holds (closed on exec), which the
// system closes however the process ends.
bool remove_when_ended(const std::filesystem::path& folder) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (pid == 0) {
    // Out of the terminal's reach, so that Ctrl+C or a closed window leaves
    // it; only standard error is kept, so that whoever reads it waits for
    // the folder to go.
    setsid();
    dup2(ends[0], 0);
    close(1);
    // The writing end above all: held here, it would never close.
    close(ends[1]);
    const long open_max = sysconf(_SC_OPEN_MAX);
    for (int fd = 3; fd < (open_max > 0 && open_max < 4096 ? open_max : 4096); ++fd) close(fd);
    char byte = 0;
    while (read(0, &byte, 1) < 0 && errno == EINTR) {
    }
    remove_folder(folder);
    _exit(0);
  }
  close(ends[0]);
  return true;
}

bool ran_as_remover() { return false; }
