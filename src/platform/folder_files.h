// The files of a folder tree with their sizes and write times, listed with
// one system call per entry: what differs between the systems.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// One file: its path from the folder listed, its size and when it was last
// written (in the system's own ticks, only ever compared).
struct FileStamp {
  std::filesystem::path name;
  std::uint64_t size = 0;
  std::int64_t written = 0;
};

// Appends the files of `folder` and of the folders below it to `files`, in
// no particular order. Hidden names (starting with ".", as .git and an
// editor's swap files) are left out, folders with them, and folders reached
// through a link are not entered, so a loop of links ends. A folder that
// cannot be read adds nothing. False once more than `most` entries (files
// and folders) have been met: the list then stops there.
bool list_files(const std::filesystem::path& folder, std::size_t most,
                std::vector<FileStamp>& files);

// What differs between the systems: the entries of the one folder `below`
// (a path under `folder`), its files appended to `files` and its folders to
// `folders`, each spending one of `left`; false once there are none left.
bool list_folder(const std::filesystem::path& folder, const std::filesystem::path& below,
                 std::size_t& left, std::vector<FileStamp>& files,
                 std::vector<std::filesystem::path>& folders);
