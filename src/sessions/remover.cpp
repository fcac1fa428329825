#include "sessions/remover.h"

#include <system_error>

namespace fs = std::filesystem;

bool remove_folder(const fs::path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  if (!error) return true;
  // A copy keeps the permissions of what it copied.
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code ignored;
    if (!it->is_symlink(ignored))
      fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
  }
  error.clear();
  fs::remove_all(folder, error);
  return !error;
}
