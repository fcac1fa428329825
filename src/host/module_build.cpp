#include "host/module_build.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/file_paths.h"

ModuleBuild build_of(const std::string& path) {
  ModuleBuild build;
  // fopen takes the bytes as LoadLibraryA does: the ANSI code page on Windows.
  const UniqueFile file(std::fopen(path.c_str(), "rb"));
  if (!file) return build;
  // FNV-1a over 8-byte words: a library of megabytes hashes in a millisecond.
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  std::vector<unsigned char> block(1 << 16);
  std::size_t got = 0;
  while ((got = std::fread(block.data(), 1, block.size(), file.get())) > 0) {
    build.size += got;
    std::size_t at = 0;
    for (; at + 8 <= got; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, block.data() + at, 8);
      hash = (hash ^ word) * kPrime;
    }
    for (; at < got; ++at) hash = (hash ^ block[at]) * kPrime;
  }
  build.read = std::ferror(file.get()) == 0;
  build.hash = hash;
  return build;
}
