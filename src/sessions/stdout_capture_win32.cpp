// Standard output taken on Windows: the C runtime's descriptor 1 (which a
// module sharing palvane's msvcrt.dll writes with) and the standard handle
// point at a pipe for the length of a call, and a thread reads it as it
// fills, so that a module that writes more than a pipe holds never waits.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <thread>

#include "sessions/module_stdout.h"

namespace {

HANDLE handle_of(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

void write_all(HANDLE h, const char* p, DWORD left, bool& works) {
  while (works && left > 0) {
    DWORD written = 0;
    works = WriteFile(h, p, left, &written, nullptr) && written > 0;
    p += written;
    left -= written;
  }
}

}  // namespace

struct StdoutCapture::Impl {
  // Reads what the pipe holds until told to stop, then what is left; a copy
  // of the pipe's end that the call handed on does not hold it.
  void drain() {
    char buffer[65536];
    bool stopping = false;
    for (;;) {
      DWORD waiting = 0;
      if (!PeekNamedPipe(pipe_in, nullptr, 0, nullptr, &waiting, nullptr)) return;  // no writer
      if (waiting == 0) {
        if (stopping) return;
        stopping = WaitForSingleObject(stop, 5) == WAIT_OBJECT_0;
        continue;
      }
      DWORD n = 0;
      if (!ReadFile(pipe_in, buffer, waiting < sizeof buffer ? waiting : sizeof buffer, &n,
                    nullptr) ||
          n == 0)
        return;
      taken.append(buffer, n);
      write_all(handle_of(shown), buffer, n, shown_works);
    }
  }

  int shown = _dup(1);  // the real standard output
  bool shown_works = true;
  HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE pipe_in = nullptr;
  std::string taken;
  std::thread reader;
};

StdoutCapture::StdoutCapture() : impl_(std::make_unique<Impl>()) {}

StdoutCapture::~StdoutCapture() {
  if (impl_->shown >= 0) _close(impl_->shown);
  if (impl_->stop != nullptr) CloseHandle(impl_->stop);
}

bool StdoutCapture::begin() {
  Impl& t = *impl_;
  HANDLE in = nullptr, out = nullptr;
  if (t.shown < 0 || t.stop == nullptr || !CreatePipe(&in, &out, nullptr, 65536)) return false;
  // The pipe takes descriptor 1's mode: text, as a rule, where "\n" is CR LF.
  const int mode = _setmode(1, _O_BINARY);
  if (mode != -1) _setmode(1, mode);
  const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(out), mode != -1 ? mode : _O_TEXT);
  if (fd < 0) {
    CloseHandle(in);
    CloseHandle(out);
    return false;
  }
  const bool taken = _dup2(fd, 1) == 0;
  _close(fd);  // descriptor 1 holds its own copy
  if (!taken) {
    CloseHandle(in);
    return false;
  }
  SetStdHandle(STD_OUTPUT_HANDLE, handle_of(1));
  ResetEvent(t.stop);
  t.pipe_in = in;
  t.taken.clear();
  t.reader = std::thread([&t] { t.drain(); });
  return true;
}

std::string StdoutCapture::end() {
  Impl& t = *impl_;
  _dup2(t.shown, 1);  // which closes the pipe's end it held
  SetStdHandle(STD_OUTPUT_HANDLE, handle_of(1));
  SetEvent(t.stop);
  t.reader.join();
  CloseHandle(t.pipe_in);
  t.pipe_in = nullptr;
  return std::move(t.taken);
}
