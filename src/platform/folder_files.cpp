/*
 * Walks the tree with a stack instead of recursion; `left` is one budget shared by all folders,
 * not one for each.
 */
#include "platform/folder_files.h"

namespace fs = std::filesystem;

bool list_files(const fs::path& folder, std::size_t most, std::vector<FileStamp>& files) {
  std::size_t left = most;
  std::vector<fs::path> folders{fs::path()};  // still to list, from `folder`
  while (!folders.empty()) {
    const fs::path below = std::move(folders.back());
    folders.pop_back();
    if (!list_folder(folder, below, left, files, folders)) return false;
  }
  return true;
}
