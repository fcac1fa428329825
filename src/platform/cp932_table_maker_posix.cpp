// Writes the CP932 tables as C++ source (cp932_tables_posix.h names them),
// from glibc's iconv, at build time: made at start, they took 71,000 iconv
// calls and about 4 ms of every process that met a character past ASCII.
// Usage: cp932_table_maker OUTPUT
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/cp932_tables_posix.h"
#include "text/iconv_posix.h"

namespace {

// The one UTF-16 unit that `bytes` decode to; false with errno set otherwise.
bool decode_one(Iconv& to_utf16, const char* bytes, std::size_t size, char16_t& unit) {
  unsigned char out[8];
  if (to_utf16.convert(bytes, size, reinterpret_cast<char*>(out), sizeof out) != 2) return false;
  unit = static_cast<char16_t>(out[0] | out[1] << 8);
  return true;
}

bool build_decode(Cp932Tables& t) {
  std::fill(std::begin(t.lead), std::end(t.lead), false);
  std::fill(std::begin(t.single), std::end(t.single), kCp932Default);
  std::fill(std::begin(t.pair), std::end(t.pair), kCp932Default);
  Iconv to_utf16("UTF-16LE", "CP932");
  if (!to_utf16.ok()) return false;
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    // An incomplete sequence of one byte is a lead byte.
    if (!decode_one(to_utf16, &byte, 1, t.single[b]) && errno == EINVAL) t.lead[b] = true;
  }
  for (int lead = 0; lead < 256; ++lead) {
    if (!t.lead[lead]) continue;
    for (int trail = 0; trail < 256; ++trail) {
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      decode_one(to_utf16, bytes, 2, t.pair[lead << 8 | trail]);
    }
  }
  return true;
}

bool build_encode(Cp932Tables& t) {
  std::fill(std::begin(t.encode), std::end(t.encode), kCp932NoBytes);
  Iconv from_utf16("CP932", "UTF-16LE");
  if (!from_utf16.ok()) return false;
  for (int u = 0; u < 0x10000; ++u) {
    // A surrogate alone is no character; iconv refuses it anyway.
    if (u >= 0xD800 && u <= 0xDFFF) continue;
    const char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    unsigned char out[4];
    const int n = from_utf16.convert(in, 2, reinterpret_cast<char*>(out), sizeof out);
    if (n == 1) t.encode[u] = out[0];
    if (n == 2) t.encode[u] = static_cast<std::uint16_t>(out[0] << 8 | out[1]);
  }
  return true;
}

// Single bytes that Windows maps and iconv refuses; they must round-trip.
void add_windows_singles(Cp932Tables& t) {
  const std::pair<unsigned char, char16_t> singles[] = {
      {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}};
  for (const auto& [byte, unit] : singles) {
    if (t.lead[byte] || t.single[byte] != kCp932Default) continue;
    t.single[byte] = unit;
    if (t.encode[unit] == kCp932NoBytes) t.encode[unit] = byte;
  }
}

template <typename Value, std::size_t N>
void write_array(std::FILE* out, const Value (&values)[N]) {
  std::fputs("{\n", out);
  for (std::size_t i = 0; i < N; ++i)
    std::fprintf(out, "0x%x,%s", static_cast<unsigned>(values[i]), i % 16 == 15 ? "\n" : "");
  std::fputs("},\n", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: cp932_table_maker OUTPUT\n", stderr);
    return 2;
  }
  auto t = std::make_unique<Cp932Tables>();
  if (!build_decode(*t) || !build_encode(*t)) {
    std::fputs("cp932_table_maker: iconv has no CP932\n", stderr);
    return 1;
  }
  add_windows_singles(*t);
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return 1;
  std::fputs("// Made by cp932_table_maker from glibc's iconv; do not edit.\n", out);
  std::fputs("constexpr Cp932Tables kCp932 = {\n", out);
  write_array(out, t->lead);
  write_array(out, t->single);
  write_array(out, t->pair);
  write_array(out, t->encode);
  std::fputs("};\n", out);
  return std::fclose(out) == 0 ? 0 : 1;
}
