#include <windows.h>

#include <memory>

#include "platform/folder_files.h"

namespace fs = std::filesystem;

namespace {

struct FindCloser {
  void operator()(HANDLE find) const { FindClose(find); }
};
using Find = std::unique_ptr<void, FindCloser>;

// Entries met so far in one listing, against its limit.
struct Budget {
  std::size_t left;
  bool spend() { return left-- > 0; }
};

bool list_below(const fs::path& folder, const fs::path& below, Budget& budget,
                std::vector<FileStamp>& files) {
  WIN32_FIND_DATAW data;
  // The basic level skips the short names, which nobody here reads.
  const HANDLE first = FindFirstFileExW((folder / below / L"*").c_str(), FindExInfoBasic, &data,
                                        FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (first == INVALID_HANDLE_VALUE) return true;
  const Find find(first);
  std::vector<fs::path> folders;
  do {
    if (data.cFileName[0] == L'.') continue;  // ".", ".." and hidden names
    if (!budget.spend()) return false;
    const DWORD attributes = data.dwFileAttributes;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      // A junction or a linked folder may lead back up.
      if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) folders.push_back(below / data.cFileName);
      continue;
    }
    const FILETIME& time = data.ftLastWriteTime;
    files.push_back(
        {below / data.cFileName,
         (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
         static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime)});
  } while (FindNextFileW(first, &data));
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
