// A folder of our own under the system's temporary folder, removed with
// everything in it when the object goes.
// Naming: everything here is new, so snake_case.
#pragma once

#include <filesystem>
#include <system_error>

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
bool copy_folder(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::filesystem::path& leave_out, std::error_code& error);
