// All five converters. The input is taken both as NUL-terminated bytes and as
// NUL-terminated UTF-16 units (the bytes in pairs, little-endian).
//
// Checked: no result holds a NUL; no result is longer than the input allows
// (a unit per byte decoding, 3 bytes per unit to UTF-8, 2 to CP932); valid
// UTF-8 decodes and encodes back to itself; UTF-16 without a lone surrogate
// encodes to UTF-8 and back to itself; CP932 output of any text decodes again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "encoding/encoding.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

template <typename S>
bool no_nul(const S& s) {
  return s.find(typename S::value_type{0}) == S::npos;
}

bool between(unsigned char b, unsigned char low, unsigned char high) {
  return b >= low && b <= high;
}

// RFC 3629 well-formed UTF-8, written apart from the decoder under test.
bool valid_utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    unsigned char low = 0x80, high = 0xBF;
    if (b < 0x80)
      n = 1;
    else if (between(b, 0xC2, 0xDF))
      n = 2;
    else if (b == 0xE0)
      n = 3, low = 0xA0;
    else if (b == 0xED)
      n = 3, high = 0x9F;
    else if (between(b, 0xE1, 0xEF))
      n = 3;
    else if (b == 0xF0)
      n = 4, low = 0x90;
    else if (b == 0xF4)
      n = 4, high = 0x8F;
    else if (between(b, 0xF1, 0xF3))
      n = 4;
    else
      return false;
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if (!between(c, k == 1 ? low : 0x80, k == 1 ? high : 0xBF)) return false;
    }
    i += n;
  }
  return true;
}

bool paired_surrogates(const std::u16string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t u = s[i];
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 == s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return false;
      ++i;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const std::string bytes = raw.substr(0, raw.find('\0'));  // what a C string holds
  std::u16string units;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const auto u = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    if (u == 0) break;
    units += u;
  }

  const std::u16string from_sjis = sjis_to_utf16(bytes.c_str());
  check(no_nul(from_sjis), "sjis_to_utf16 gives no NUL");
  check(from_sjis.size() <= bytes.size(), "sjis_to_utf16: at most a unit per byte");
  check(bytes.empty() || !from_sjis.empty(), "sjis_to_utf16 decodes any bytes");

  const std::u16string from_utf8 = utf8_to_utf16(bytes.c_str());
  check(no_nul(from_utf8), "utf8_to_utf16 gives no NUL");
  check(from_utf8.size() <= bytes.size(), "utf8_to_utf16: at most a unit per byte");
  check(bytes.empty() || !from_utf8.empty(), "utf8_to_utf16 decodes any bytes");
  if (valid_utf8(bytes)) {
    check(utf16_to_utf8(from_utf8.c_str()) == bytes, "valid UTF-8 round-trips");
    check(paired_surrogates(from_utf8), "valid UTF-8 decodes to sound UTF-16");
  }

  const std::string utf8_sjis = utf8_to_sjis(bytes.c_str());
  check(no_nul(utf8_sjis), "utf8_to_sjis gives no NUL");
  check(utf8_sjis == utf16_to_sjis(from_utf8.c_str()), "utf8_to_sjis goes through UTF-16");

  const std::string to_sjis = utf16_to_sjis(units.c_str());
  check(no_nul(to_sjis), "utf16_to_sjis gives no NUL");
  check(to_sjis.size() <= 2 * units.size(), "utf16_to_sjis: at most two bytes per unit");
  check(units.empty() || !to_sjis.empty(), "utf16_to_sjis encodes any text");
  check(no_nul(sjis_to_utf16(to_sjis.c_str())), "CP932 output decodes again");

  const std::string to_utf8 = utf16_to_utf8(units.c_str());
  check(no_nul(to_utf8), "utf16_to_utf8 gives no NUL");
  check(to_utf8.size() <= 3 * units.size(), "utf16_to_utf8: at most three bytes per unit");
  check(valid_utf8(to_utf8), "utf16_to_utf8 gives valid UTF-8");
  if (paired_surrogates(units))
    check(utf8_to_utf16(to_utf8.c_str()) == units, "sound UTF-16 round-trips");
  return 0;
}
