/*
 * Reads one folder through a single DIR, looking each entry up relative to its descriptor so that
 * no full path is built per lookup.
 */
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

}  // namespace

bool list_folder(const fs::path& folder, const fs::path& below, std::size_t& left,
                 std::vector<FileStamp>& files, std::vector<fs::path>& folders) {
  const std::unique_ptr<DIR, DirCloser> dir(opendir((folder / below).c_str()));
  if (!dir) return true;
  const int fd = dirfd(dir.get());
  while (const dirent* entry = readdir(dir.get())) {
    if (entry->d_name[0] == '.') continue;  // ".", ".." and hidden names
    struct stat st;
    // An entry gone since readdir is skipped and costs nothing.
    if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // With `left` at 2 the third entry stops here; the count has then wrapped, so the caller must
    // not go on.
    if (left-- == 0) return false;
    if (S_ISDIR(st.st_mode)) {
      folders.push_back(below / entry->d_name);
      continue;
    }
    // A linked file counts as the file it leads to; a linked folder not at all.
    if (S_ISLNK(st.st_mode) && (fstatat(fd, entry->d_name, &st, 0) != 0 || S_ISDIR(st.st_mode)))
      continue;
    // Nanoseconds in one number: 2 s and 5 ns give 2000000005.
    files.push_back(
        {below / entry->d_name, static_cast<std::uint64_t>(st.st_size),
         static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
  }
  return true;
}
