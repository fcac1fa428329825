// One iconv descriptor, opened once and closed with the object (POSIX only):
// the code-page shim builds its tables with it, the console converts with it.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

class Iconv {
 public:
  Iconv(const char* to, const char* from);
  ~Iconv();
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in` into `out`; the bytes written, or -1 with errno set
  // (EINVAL: an incomplete sequence, EILSEQ: an invalid one, E2BIG: no room).
  int convert(const char* in, std::size_t in_size, char* out, std::size_t out_size);

  // Converts all of `in`, appending to `out`: what cannot be converted becomes
  // `substitute`, skipping `unit` bytes of input (a whole surrogate pair when
  // the input is UTF-16 and `unit` is 2). Output never stops. True when
  // something was substituted.
  bool convert_all(const char* in, std::size_t size, std::size_t unit,
                   const std::string& substitute, std::string& out);

 private:
  iconv_t cd_;
};
