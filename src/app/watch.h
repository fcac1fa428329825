// `watch on` and --watch: the files of the module's folder, as they were
// after the module's last call, so that a file changed since is noticed
// before the next request.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/folder_files.h"

// A folder with more entries than this is not watched: a look costs a
// system call per entry, and a request two looks (BENCHMARKS.md).
inline constexpr std::size_t kMostWatched = 10000;

// What changed: the first file by name (added, removed or rewritten), and
// how many others did.
struct FolderChange {
  std::filesystem::path file;  // from the folder watched
  std::size_t others = 0;
};

class FolderWatch {
 public:
  // Watches folders of at most `most` entries.
  explicit FolderWatch(std::size_t most = kMostWatched) : most_(most) {}
  bool on() const { return on_; }
  void set(bool on);
  // palvane's own files (the call log, a recording), which are never a change
  // of the module's folder, wherever they are.
  void ignore(const std::vector<std::filesystem::path>& own_files);

  // The files of `folder` now become what later looks compare with; false
  // when it holds more entries than are watched, and nothing is kept.
  bool take(const std::filesystem::path& folder);
  // Nothing to compare with until the next take.
  void forget() { files_.reset(); }
  // The folder last taken.
  const std::filesystem::path& folder() const { return folder_; }

  // What changed in the folder taken since; nothing when nothing did, when
  // nothing was taken, or when it cannot be listed now.
  std::optional<FolderChange> changed() const;

 private:
  std::size_t most_;
  bool on_ = false;
  std::filesystem::path folder_;
  std::optional<std::vector<FileStamp>> files_;   // sorted by name
  std::vector<std::filesystem::path> own_files_;  // absolute
  std::vector<std::filesystem::path> own_names_;  // those in the folder taken, from it
  // The folder's files as compared: sorted, backups and palvane's own left out.
  bool files_of(std::vector<FileStamp>& files) const;
};
