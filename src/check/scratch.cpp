/*
 * Claims a newly named temporary folder for an object's lifetime, and copies a folder tree level
 * by level with one folder left out. The object's path_ is set only once its folder exists, which
 * is what ok() and the destructor go by.
 */
#include "check/scratch.h"

#include <random>
#include <string>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  const fs::path temp = fs::temp_directory_path(error_);
  if (error_) return;
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = temp / ("palvane-" + std::to_string(random()));
    // For a folder that already exists this gives false without an error, so path_ only ever names
    // a folder made here, and the destructor deletes nobody else's.
    if (fs::create_directory(candidate, error_)) {
      path_ = candidate;
      return;
    }
    if (error_) return;  // not merely taken
  }
  error_ = std::make_error_code(std::errc::file_exists);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (ok() && !kept_) fs::remove_all(path_, ignored);
}

bool copy_folder(const fs::path& from, const fs::path& to, const fs::path& leave_out,
                 std::error_code& error) {
  if (!fs::create_directory(to, error) && error) return false;
  for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
    const fs::path& source = it->path();
    // Without this skip a scratch folder inside `from` would be copied into itself.
    if (fs::equivalent(source, leave_out, error)) continue;
    const fs::path target = to / source.filename();
    // A link to a folder goes to the other branch and is copied as a link, so the recursion can't
    // follow links round in a circle.
    if (it->is_directory(error) && !it->is_symlink(error)) {
      if (!copy_folder(source, target, leave_out, error)) return false;
    } else {
      fs::copy(source, target, fs::copy_options::copy_symlinks, error);
    }
  }
  return !error;
}
