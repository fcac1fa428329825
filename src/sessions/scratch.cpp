#include "sessions/scratch.h"

#include <algorithm>
#include <random>
#include <string>

#include "sessions/remover.h"

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  const fs::path temp = fs::temp_directory_path(error_);
  if (error_) return;
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = temp / ("palvane-" + std::to_string(random()));
    if (fs::create_directory(candidate, error_)) {
      path_ = candidate;
      return;
    }
    if (error_) return;  // not merely taken
  }
  error_ = std::make_error_code(std::errc::file_exists);
}

ScratchFolder::~ScratchFolder() {
  if (ok() && !kept_) remove_folder(path_);
}

namespace {

bool inside(const fs::path& path, const fs::path& root) {
  const fs::path relative = path.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

// Where a link leads, followed link by link, also when it leads to nothing
// (which weakly_canonical leaves as the link itself).
fs::path resolved_link(fs::path path, std::error_code& error) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code missing;  // a link that leads to nothing ends here
    if (!fs::is_symlink(fs::symlink_status(path, missing))) break;
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = fs::weakly_canonical(path.parent_path() / target, error);
    if (error) break;
  }
  return path;
}

struct Copy {
  fs::path root;  // `from`, its links resolved
  fs::path to;
  const fs::path& leave_out;
  std::vector<fs::path>& left_out;
  std::vector<fs::path> open_folders;  // resolved, to stop a link's loop
  std::error_code& error;

  bool folder(const fs::path& source, const fs::path& target);
  bool link(const fs::path& source, const fs::path& target);
  void leave(const fs::path& target) { left_out.push_back(target.lexically_relative(to)); }
};

bool Copy::folder(const fs::path& source, const fs::path& target) {
  if (!fs::create_directory(target, error) && error) return false;
  open_folders.push_back(fs::canonical(source, error));
  if (error) return false;
  for (fs::directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
    const fs::path& from = it->path();
    const fs::path into = target / from.filename();
    std::error_code ignored;
    if (fs::equivalent(from, leave_out, ignored)) continue;
    if (it->is_symlink(error)) {
      if (!link(from, into)) return false;
    } else if (it->is_directory(error)) {
      if (!folder(from, into)) return false;
    } else if (!error) {
      fs::copy(from, into, error);
    }
  }
  open_folders.pop_back();
  return !error;
}

// A link into the folder points at the copy; one that leads out is copied as
// what it leads to, so that writing through it stays in the copy.
bool Copy::link(const fs::path& source, const fs::path& target) {
  std::error_code broken;
  const fs::path resolved = resolved_link(source, broken);
  // A loop of links leads nowhere, as a link to nothing does.
  if (broken == std::errc::too_many_symbolic_link_levels) {
    leave(target);
    return true;
  }
  if (broken) {
    error = broken;
    return false;
  }
  if (inside(resolved, root) || resolved == root) {
    const fs::path within = to / resolved.lexically_relative(root);
    fs::create_symlink(within.lexically_relative(target.parent_path()), target, error);
    return !error;
  }
  std::error_code ignored;
  const fs::file_status status = fs::status(resolved, ignored);
  // A folder that holds the one being copied would be copied without end.
  const bool looped = inside(root, resolved) || std::find(open_folders.begin(), open_folders.end(),
                                                          resolved) != open_folders.end();
  if (fs::is_directory(status) && !looped) return folder(resolved, target);
  if (fs::is_regular_file(status)) return fs::copy_file(resolved, target, error);
  leave(target);
  return true;
}

}  // namespace

bool copy_folder(const fs::path& from, const fs::path& to, const fs::path& leave_out,
                 std::vector<fs::path>& left_out, std::error_code& error) {
  Copy copy{fs::canonical(from, error), to, leave_out, left_out, {}, error};
  const bool copied = !error && copy.folder(from, to);
  // Named in the order of their names, whatever order the folder lists them in.
  std::sort(left_out.begin(), left_out.end());
  return copied;
}

fs::path module_in_copy(const fs::path& module, const fs::path& folder, bool& outside) {
  const fs::path full = (module.is_absolute() ? module : folder / module).lexically_normal();
  outside = !inside(full, folder);
  if (outside) return full;
  return module.is_absolute() ? full.lexically_relative(folder) : module;
}

WorkingCopy::~WorkingCopy() {
  // A folder in use cannot be removed on Windows.
  std::error_code ignored;
  if (entered_) fs::current_path(home_, ignored);
}

bool WorkingCopy::make(std::vector<fs::path>& left_out, std::error_code& error) {
  scratch_.emplace();
  if (!scratch_->ok()) {
    error = scratch_->error();
    return false;
  }
  remove_when_ended(scratch_->path());
  home_ = fs::current_path(error);
  if (error) return false;
  folder_ = scratch_->path() / "folder";
  return copy_folder(home_, folder_, scratch_->path(), left_out, error);
}

bool WorkingCopy::enter(std::error_code& error) {
  fs::current_path(folder_, error);
  entered_ = !error;
  return entered_;
}
