// The CP932 tables, as glibc's iconv gives them with the single bytes
// Windows adds: made by cp932_table_maker at build time, so that no process
// pays for them at start (POSIX only).
#pragma once

#include <cstdint>

inline constexpr char16_t kCp932Default = 0x30FB;       // CP932's stand-in for undecodable bytes
inline constexpr std::uint16_t kCp932NoBytes = 0xFFFF;  // never a CP932 code: 0xFF is no lead byte

struct Cp932Tables {
  bool lead[256];
  char16_t single[256];
  char16_t pair[0x10000];         // by lead << 8 | trail; kCp932Default when unmapped
  std::uint16_t encode[0x10000];  // one byte, or lead << 8 | trail; kCp932NoBytes when unmapped
};

// The tables, in read-only data.
const Cp932Tables& cp932_tables();
