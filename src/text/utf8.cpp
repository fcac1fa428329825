#include "text/utf8.h"

namespace {

bool in_range(unsigned char b, unsigned char low, unsigned char high) {
  return b >= low && b <= high;
}

}  // namespace

Utf8Sequence next_utf8(const unsigned char* bytes, std::size_t size) {
  const unsigned char b = bytes[0];
  if (b < 0x80) return {1, true, b};
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  char32_t code = 0;
  if (in_range(b, 0xC2, 0xDF)) {
    length = 2;
    code = b & 0x1F;
  } else if (in_range(b, 0xE0, 0xEF)) {
    length = 3;
    code = b & 0x0F;
    if (b == 0xE0) low = 0xA0;   // no overlong forms
    if (b == 0xED) high = 0x9F;  // no surrogates
  } else if (in_range(b, 0xF0, 0xF4)) {
    length = 4;
    code = b & 0x07;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return {1, false, 0};
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (k == size || !in_range(bytes[k], low, high)) return {k, false, 0};
    code = code << 6 | (bytes[k] & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {length, true, code};
}
