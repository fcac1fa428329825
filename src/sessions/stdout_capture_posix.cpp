// Standard output taken on POSIX: descriptor 1 points at a pipe for the
// length of a call, and a thread reads it as it fills, so that a module that
// writes more than a pipe holds never waits.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "sessions/module_stdout.h"

namespace {

int copy_of_stdout() { return fcntl(1, F_DUPFD_CLOEXEC, 3); }

bool make_pipe(int ends[2]) {
  if (pipe(ends) != 0) return false;
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  fcntl(ends[1], F_SETFD, FD_CLOEXEC);
  return true;
}

void close_fd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// False once the bytes cannot be written; waits on a stream left non-blocking.
bool write_all(int fd, const char* p, std::size_t left) {
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{fd, POLLOUT, 0};
      poll(&ready, 1, -1);
      continue;
    }
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

struct StdoutCapture::Impl {
  // Reads until told to stop, then what is left; a copy of the pipe's end
  // that the call handed on (a child started in it) does not hold it.
  void drain() {
    char buffer[65536];
    bool stopping = false;
    for (;;) {
      if (!stopping) {
        pollfd ready[2] = {{pipe_in, POLLIN, 0}, {stop_in, POLLIN, 0}};
        if (poll(ready, 2, -1) < 0) continue;
        if (ready[1].revents != 0) {
          stopping = true;
          fcntl(pipe_in, F_SETFL, fcntl(pipe_in, F_GETFL) | O_NONBLOCK);
        }
      }
      const ssize_t n = read(pipe_in, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && !stopping && errno == EAGAIN) continue;
      if (n <= 0) return;
      taken.append(buffer, static_cast<std::size_t>(n));
      if (shown_works) shown_works = write_all(shown, buffer, static_cast<std::size_t>(n));
    }
  }

  int shown = copy_of_stdout();  // the real standard output
  bool shown_works = true;
  int pipe_in = -1, stop_in = -1, stop_out = -1;
  std::string taken;
  std::thread reader;
};

StdoutCapture::StdoutCapture() : impl_(std::make_unique<Impl>()) {}

StdoutCapture::~StdoutCapture() { close_fd(impl_->shown); }

bool StdoutCapture::begin() {
  Impl& t = *impl_;
  int data[2], stop[2];
  if (t.shown < 0 || !make_pipe(data)) return false;
  if (!make_pipe(stop) || dup2(data[1], 1) < 0) {
    for (int fd : {data[0], data[1], stop[0], stop[1]}) close_fd(fd);
    return false;
  }
  close(data[1]);  // descriptor 1 holds the pipe now
  t.pipe_in = data[0];
  t.stop_in = stop[0];
  t.stop_out = stop[1];
  t.taken.clear();
  t.reader = std::thread([&t] { t.drain(); });
  return true;
}

std::string StdoutCapture::end() {
  Impl& t = *impl_;
  dup2(t.shown, 1);  // which closes the pipe's end it held
  while (write(t.stop_out, "", 1) < 0 && errno == EINTR) {
  }
  t.reader.join();
  for (int* fd : {&t.pipe_in, &t.stop_in, &t.stop_out}) close_fd(*fd);
  return std::move(t.taken);
}
