// What tests that load fixture modules share: fixture modules copied into a
// temporary working directory, the recorder's log read back, and a fixture's
// extra exports.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/shiori.h"

namespace fs = std::filesystem;

// "table" -> "table.so" or "table.dll".
std::string module_file(const std::string& name);

// A fresh temporary directory, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Makes `dir` the current directory until the end of the scope.
class CurrentDir {
 public:
  explicit CurrentDir(const fs::path& dir);
  ~CurrentDir();
  CurrentDir(const CurrentDir&) = delete;
  CurrentDir& operator=(const CurrentDir&) = delete;

 private:
  fs::path saved_;
};

// Copies the built fixture `name` (a module name, or a file name with its
// suffix) into `dir`; returns the copy's path.
fs::path copy_fixture(const std::string& name, const fs::path& dir);

// The current directory as the host sees it, with the separator it appends.
std::string current_dir_with_separator();

// A fixture library held by the test itself, for its extra exports; holding it
// also keeps its state alive across the host's FreeLibrary.
class Library {
 public:
  explicit Library(const fs::path& file);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  template <typename Fn>
  Fn get(const char* name) const {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(handle_, name)));
  }

 private:
  HMODULE handle_;
};

// One record of recorder.log: "load", "request" or "unload".
struct Record {
  std::string kind;
  long length = 0;
  std::string bytes;
};
std::vector<Record> read_log(const fs::path& dir);

// A whole file's bytes; empty when it cannot be read.
std::string read_file(const fs::path& file);
