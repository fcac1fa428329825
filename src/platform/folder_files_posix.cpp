#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

#include "platform/folder_files.h"

namespace fs = std::filesystem;

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

// Entries met so far in one listing, against its limit.
struct Budget {
  std::size_t left;
  bool spend() { return left-- > 0; }
};

bool list_below(const fs::path& folder, const fs::path& below, Budget& budget,
                std::vector<FileStamp>& files) {
  const std::unique_ptr<DIR, DirCloser> dir(opendir((folder / below).c_str()));
  if (!dir) return true;
  const int fd = dirfd(dir.get());
  std::vector<fs::path> folders;
  while (const dirent* entry = readdir(dir.get())) {
    if (entry->d_name[0] == '.') continue;  // ".", ".." and hidden names
    struct stat st;
    if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!budget.spend()) return false;
    if (S_ISDIR(st.st_mode)) {
      folders.push_back(below / entry->d_name);
      continue;
    }
    // A linked file counts as the file it leads to; a linked folder not at all.
    if (S_ISLNK(st.st_mode) && (fstatat(fd, entry->d_name, &st, 0) != 0 || S_ISDIR(st.st_mode)))
      continue;
    files.push_back(
        {below / entry->d_name, static_cast<std::uint64_t>(st.st_size),
         static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
  }
  for (const fs::path& inner : folders) {
    if (!list_below(folder, inner, budget, files)) return false;
  }
  return true;
}

}  // namespace

bool list_files(const fs::path& folder, std::size_t most, std::vector<FileStamp>& files) {
  Budget budget{most};
  return list_below(folder, fs::path(), budget, files);
}
