#include <signal.h>
#include <unistd.h>

#include "app/restart.h"

void start_anew(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // The new program starts as a fresh one would: the ending signals are
  // blocked here for the thread that waits for them, which is not carried over.
  sigset_t none;
  sigset_t before;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, &before);
  // This very program where /proc names it (Linux), else the name it was
  // started by.
  execv("/proc/self/exe", argv.data());
  execvp(argv[0], argv.data());
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
