/*
 * Lists one folder from the find data alone: size, time and attributes arrive with each name, so
 * no file is opened or asked about separately.
 */
#include <windows.h>

#include <memory>

#include "platform/folder_files.h"

namespace fs = std::filesystem;

namespace {

struct FindCloser {
  void operator()(HANDLE find) const { FindClose(find); }
};
using Find = std::unique_ptr<void, FindCloser>;

}  // namespace

bool list_folder(const fs::path& folder, const fs::path& below, std::size_t& left,
                 std::vector<FileStamp>& files, std::vector<fs::path>& folders) {
  WIN32_FIND_DATAW data;
  // The basic level skips the short names, which nobody here reads.
  const HANDLE first = FindFirstFileExW((folder / below / L"*").c_str(), FindExInfoBasic, &data,
                                        FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  // Checked before `find` takes the handle, as INVALID_HANDLE_VALUE is not null and would be
  // passed to FindClose.
  if (first == INVALID_HANDLE_VALUE) return true;
  const Find find(first);
  do {
    if (data.cFileName[0] == L'.') continue;  // ".", ".." and hidden names
    // Linked folders are counted here too, though they are not entered below.
    if (left-- == 0) return false;
    const DWORD attributes = data.dwFileAttributes;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      // A junction or a linked folder may lead back up.
      if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) folders.push_back(below / data.cFileName);
      continue;
    }
    const FILETIME& time = data.ftLastWriteTime;
    // Size and time are each joined from 32-bit halves: a high half of 1 and a low half of 5 give
    // 4294967301.
    files.push_back(
        {below / data.cFileName,
         (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
         static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime)});
  } while (FindNextFileW(first, &data));
  return true;
}
