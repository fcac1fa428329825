// The removal of a scratch folder that must go however palvane ends: a
// recording's copy of the ghost's folder.
#pragma once

#include <filesystem>

// Removes `folder` with everything in it, read-only files too (which
// Windows does not remove as they are); false when some of it stays.
bool remove_folder(const std::filesystem::path& folder);

// Starts a process that removes `folder` once this one has ended, however
// it ends: a crash leaves no time to do it here, and on Windows a loaded
// module's file cannot go while it is loaded. Started before any file in
// the folder is opened, so that it holds none. On Windows it is this
// program again; false when it could not be started.
bool remove_when_ended(const std::filesystem::path& folder);
// True in the process that remove_when_ended started on Windows, once it
// has done its work; false in any other.
bool ran_as_remover();
