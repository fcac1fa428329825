// Why dlopen failed: the loader's own words, and the file's header, which says
// what dlerror words only vaguely (a Windows DLL, another machine's library).
// Linux-only: modules are ELF libraries, and a missing library is known by
// glibc's dlerror wording.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/load_diagnosis.h"

namespace {

// The first bytes of the file, or the reason they cannot be had.
bool read_head(const std::string& path, std::string& head, int& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd == -1) {
    error = errno;
    return false;
  }
  head.resize(4096);
  ssize_t got = 0;
  do {
    got = read(fd, head.data(), head.size());
  } while (got < 0 && errno == EINTR);
  error = errno;
  close(fd);
  if (got < 0) return false;
  head.resize(static_cast<std::size_t>(got));
  return true;
}

}  // namespace

std::string module_build() { return std::string(PALVANE_MACHINE) + " " + kElfFormat; }

LoadFailure diagnose_load_failure(const std::string& path) {
  const char* said = dlerror();  // first: anything dl* after this would replace it
  const std::string loader = said != nullptr ? said : "";

  std::string head;
  int error = 0;
  if (!read_head(path, head, error)) {
    if (error == ENOENT || error == ENOTDIR) return {LoadProblem::not_found, {}};
    return {LoadProblem::unreadable, std::strerror(error)};
  }
  const std::string built = built_as(head);
  if (built.empty()) return {LoadProblem::not_a_library, {}};
  if (built != module_build()) return {LoadProblem::wrong_machine, built};
  // A library it needs: "libx.so: cannot open shared object file: ...".
  if (loader.find("cannot open shared object file") != std::string::npos)
    return {LoadProblem::missing_library, loader};
  return {LoadProblem::refused, loader};
}
