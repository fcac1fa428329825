/*
 * Converts bytes between charsets through one iconv descriptor. convert() is strict and fails at
 * the first bad sequence, while convert_all() puts a substitute there and goes on. Both reset the
 * descriptor's state first, so a call does not depend on how the last one ended.
 */
#include "text/iconv_posix.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "text/text.h"

Iconv::Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

Iconv::~Iconv() {
  if (ok()) iconv_close(cd_);
}

int Iconv::convert(const char* in, std::size_t in_size, char* out, std::size_t out_size) {
  if (!ok()) {
    errno = EINVAL;
    return -1;
  }
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // forget a failed sequence
  char* src = const_cast<char*>(in);
  char* dst = out;
  std::size_t out_left = out_size;
  // On failure `out` may already hold the part converted before it.
  if (iconv(cd_, &src, &in_size, &dst, &out_left) == static_cast<std::size_t>(-1)) return -1;
  return static_cast<int>(out_size - out_left);
}

namespace {

bool surrogate_pair_at(const char* p) {
  char16_t u[2];
  // Copied, as the input bytes need not be aligned for char16_t.
  std::memcpy(u, p, sizeof u);
  return is_high_surrogate(u[0]) && is_low_surrogate(u[1]);
}

}  // namespace

bool Iconv::convert_all(const char* in, std::size_t size, std::size_t unit,
                        const std::string& substitute, std::string& out) {
  if (!ok()) return false;
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in);
  std::size_t left = size;
  bool substituted = false;
  char chunk[4096];
  while (left > 0) {
    char* dst = chunk;
    std::size_t room = sizeof chunk;
    const std::size_t rc = iconv(cd_, &src, &left, &dst, &room);
    out.append(chunk, static_cast<std::size_t>(dst - chunk));
    // E2BIG only means the chunk is full: iconv has moved `src` and `left` on, so the next round
    // resumes there.
    if (rc != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    out += substitute;
    substituted = true;
    // Input may end inside a unit, so the skip never passes what is left.
    std::size_t skip = std::min(unit, left);
    if (unit == 2 && left >= 4 && surrogate_pair_at(src)) skip = 4;
    src += skip;
    left -= skip;
  }
  return substituted;
}
