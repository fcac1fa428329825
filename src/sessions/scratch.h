// A folder of our own under the system's temporary folder, removed with
// everything in it when the object goes.
#pragma once

#include <filesystem>
#include <optional>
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
// nothing that can be copied (or back into a folder being copied, or round a
// loop of links) is left out and named in `left_out`, relative to `from`, in
// name order.
bool copy_folder(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::filesystem::path& leave_out,
                 std::vector<std::filesystem::path>& left_out, std::error_code& error);

// The module named `module` in `folder` (the current one), as a palvane
// working in a copy of that folder is to name it. One in the folder is the
// copy's file: named from within it (YAYA writes its save file beside its
// own file). One outside it (`outside` then true) is loaded where it is: by
// its full path.
std::filesystem::path module_in_copy(const std::filesystem::path& module,
                                     const std::filesystem::path& folder, bool& outside);

// A copy of the current folder to work in, as each checked session has one
// (for --record): made in a scratch folder, entered, and left and removed
// when the object goes. However the process ends otherwise (a crash, a
// signal), a process of its own removes it (see remover.h).
class WorkingCopy {
 public:
  WorkingCopy() = default;
  ~WorkingCopy();
  WorkingCopy(const WorkingCopy&) = delete;
  WorkingCopy& operator=(const WorkingCopy&) = delete;

  // Copies the current folder, leaving out (and naming in `left_out`) the
  // links that copy_folder leaves out; false, with the reason in `error`,
  // when it cannot.
  bool make(std::vector<std::filesystem::path>& left_out, std::error_code& error);
  // Makes the copy the current folder.
  bool enter(std::error_code& error);
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::optional<ScratchFolder> scratch_;
  std::filesystem::path home_, folder_;
  bool entered_ = false;
};
