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

// The folder's files, backups left out, sorted; false when there are too many.
bool files_of(const fs::path& folder, std::size_t most, std::vector<FileStamp>& files) {
  if (!list_files(folder, most, files)) return false;
  files.erase(std::remove_if(files.begin(), files.end(),
                             [](const FileStamp& file) { return is_backup(file.name); }),
              files.end());
  std::sort(files.begin(), files.end(), by_name);
  return true;
}

bool same(const FileStamp& a, const FileStamp& b) {
  return a.size == b.size && a.written == b.written;
}

}  // namespace

void FolderWatch::set(bool on) {
  on_ = on;
  if (!on) forget();
}

bool FolderWatch::take(const fs::path& folder) {
  folder_ = folder;
  std::vector<FileStamp> files;
  if (!files_of(folder, most_, files)) {
    forget();
    return false;
  }
  files_ = std::move(files);
  return true;
}

std::optional<FolderChange> FolderWatch::changed() const {
  std::vector<FileStamp> now;
  if (!files_ || !files_of(folder_, most_, now)) return std::nullopt;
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
