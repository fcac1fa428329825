// A folder of our own under the system's temporary folder, removed with
// everything in it when the object goes.
#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // False, with the reason in `error()`, when no folder could be made.
  bool ok() const { return !path_.empty(); }
  const std::error_code& error() const { return error_; }
  const std::filesystem::path& path() const { return path_; }
  // The folder stays when the object goes: for a look at a failed run.
  void keep() { kept_ = true; }

 private:
  std::filesystem::path path_;
  std::error_code error_;
  bool kept_ = false;
};

// Copies the files and folders in `from` into the folder `to`, which it
// makes, leaving out `leave_out` (a scratch folder that lies inside `from`).
// Nothing written in the copy may reach outside it: a link that leads to
// something inside `from` stays a link, to the same thing in the copy; one
// that leads out is copied as what it leads to, and one that leads out to
// nothing that can be copied (or back into a folder being copied) is left
// out and named in `left_out`, relative to `from`.
bool copy_folder(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::filesystem::path& leave_out,
                 std::vector<std::filesystem::path>& left_out, std::error_code& error);
