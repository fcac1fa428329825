// Which build a module's file holds, to tell a file rebuilt since it was
// loaded from the build that stayed in memory.
#pragma once

#include <cstdint>
#include <string>

struct ModuleBuild {
  bool read = false;  // false when the file could not be read
  std::uint64_t size = 0;
  std::uint64_t hash = 0;  // of every byte: a rebuild that keeps the size shows too

  bool operator==(const ModuleBuild& other) const {
    return read == other.read && size == other.size && hash == other.hash;
  }
  bool operator!=(const ModuleBuild& other) const { return !(*this == other); }
};

// The build in the file at `path` (bytes, as the library is loaded by).
ModuleBuild build_of(const std::string& path);
