/*
 * Notices changes in a folder by comparing two listings of it. take() stores the first as the
 * baseline; changed() makes a second and walks the two together, leaving the baseline as it was
 * until the next take() or forget(). Both listings come from files_of(), which leaves out the same
 * names each time and sorts by the order the walk relies on.
 */
#include "app/watch.h"

#include <algorithm>
#include <string>

namespace fs = std::filesystem;

namespace {

// An editor's backup ("talk.dic~") or autosave ("#talk.dic#") is no save.
bool is_backup(const fs::path& file) {
  const fs::path::string_type name = file.filename().native();
  return !name.empty() &&
         (name.back() == '~' || (name.size() > 1 && name.front() == '#' && name.back() == '#'));
}

// Names as the system's strings: an order as good as the path's, for a
// tenth of its cost.
bool before(const fs::path& a, const fs::path& b) { return a.native() < b.native(); }

bool by_name(const FileStamp& a, const FileStamp& b) { return before(a.name, b.name); }

bool same(const FileStamp& a, const FileStamp& b) {
  return a.size == b.size && a.written == b.written;
}

// `path` absolute and without "." and "..", and no separator at its end.
fs::path plain(const fs::path& path) {
  std::error_code ignored;
  fs::path normal = fs::absolute(path, ignored).lexically_normal();
  // "/a/b/" has an empty file name, so its parent, "/a/b", is the form without the separator.
  return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

bool FolderWatch::files_of(std::vector<FileStamp>& files) const {
  if (!list_files(folder_, most_, files)) return false;
  const auto left_out = [this](const FileStamp& file) {
    return is_backup(file.name) ||
           std::find(own_names_.begin(), own_names_.end(), file.name) != own_names_.end();
  };
  files.erase(std::remove_if(files.begin(), files.end(), left_out), files.end());
  std::sort(files.begin(), files.end(), by_name);
  return true;
}

void FolderWatch::ignore(const std::vector<fs::path>& own_files) {
  // These paths count only from the next take(), which turns them into names relative to its
  // folder.
  own_files_.clear();
  for (const fs::path& file : own_files) own_files_.push_back(plain(file));
}

void FolderWatch::set(bool on) {
  on_ = on;
  if (!on) forget();
}

bool FolderWatch::take(const fs::path& folder) {
  folder_ = folder;
  own_names_.clear();
  const fs::path from = plain(folder);
  for (const fs::path& file : own_files_) {
    // With /a/b taken, /a/b/log becomes "log" and is kept; /a/log becomes "../log" and is skipped.
    const fs::path name = file.lexically_relative(from);
    if (!name.empty() && *name.begin() != "..") own_names_.push_back(name);
  }
  std::vector<FileStamp> files;
  if (!files_of(files)) {
    // folder_ is already the new one, so the old folder's listing must not stay to be compared
    // with it.
    forget();
    return false;
  }
  files_ = std::move(files);
  return true;
}

std::optional<FolderChange> FolderWatch::changed() const {
  std::vector<FileStamp> now;
  if (!files_ || !files_of(now)) return std::nullopt;
  // Both sorted: one walk finds every name added, removed or rewritten.
  const std::vector<FileStamp>& then = *files_;
  std::optional<FolderChange> change;
  const auto note = [&change](const fs::path& file) {
    if (change) {
      ++change->others;
    } else {
      change = FolderChange{file};
    }
  };
  auto a = then.begin();
  auto b = now.begin();
  while (a != then.end() || b != now.end()) {
    // The end checks come first, so neither iterator is read past its list. From {a, c} to {b, c},
    // a is noted as the file, b raises others to 1, and c is compared by size and time.
    if (b == now.end() || (a != then.end() && before(a->name, b->name))) {
      note((a++)->name);
    } else if (a == then.end() || before(b->name, a->name)) {
      note((b++)->name);
    } else {
      if (!same(*a, *b)) note(a->name);
      ++a;
      ++b;
    }
  }
  return change;
}
