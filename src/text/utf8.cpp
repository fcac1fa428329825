#include "text/utf8.h"

#include <algorithm>

#include "text/text.h"

namespace {

bool in_range(unsigned char b, unsigned char low, unsigned char high) {
  return b >= low && b <= high;
}

// A short text, most of what a console reads and writes, is checked as it is
// copied aside, then appended at once; false, with nothing appended, when it
// is not ASCII.
template <typename In, typename Out>
bool appended_if_short_ascii(const In* in, std::size_t size, Out& out) {
  constexpr std::size_t kShort = 16;
  if (size > kShort) return false;
  typename Out::value_type copy[kShort];
  unsigned seen = 0;  // every unit ORed: 0x80 or above when one is
  for (std::size_t i = 0; i < size; ++i) {
    seen |= in[i];
    copy[i] = static_cast<typename Out::value_type>(in[i]);
  }
  if (seen >= 0x80) return false;
  out.append(copy, size);
  return true;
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

// Both write through a pointer into room made at once: a byte gives at most
// one unit, a unit at most three bytes (a pair four for two).
void append_utf8_as_utf16(const char* bytes, std::size_t size, std::u16string& out) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes);
  if (appended_if_short_ascii(in, size, out)) return;
  const std::size_t at = out.size();
  // Most text is ASCII: sized once, a unit a byte.
  if (plain_ascii_run(bytes, size) == size) {
    out.resize(at + size);
    widen_ascii(bytes, size, &out[at]);
    return;
  }
  out.resize(at + size);
  char16_t* p = &out[at];
  std::size_t i = 0;
  while (i < size) {
    if (in[i] < 0x80) {
      // A NUL is copied as any ASCII; the run stops at it, so step over it.
      const std::size_t run = std::max<std::size_t>(plain_ascii_run(bytes + i, size - i), 1);
      widen_ascii(bytes + i, run, p);
      p += run;
      i += run;
      continue;
    }
    const Utf8Sequence next = next_utf8(in + i, size - i);
    if (!next.valid) {
      *p++ = u'\xFFFD';
      ++i;
      continue;
    }
    put_utf16(next.code, [&p](char16_t u) { *p++ = u; });
    i += next.length;
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}

void append_utf16_as_utf8(const char16_t* text, std::size_t size, std::string_view substitute,
                          std::string& out) {
  if (appended_if_short_ascii(text, size, out)) return;
  const std::size_t at = out.size();
  // Most text is ASCII: sized once, a byte a unit.
  if (plain_ascii_run(text, size) == size) {
    out.resize(at + size);
    narrow_ascii(text, size, &out[at]);
    return;
  }
  out.resize(at + 3 * size);
  char* p = &out[at];
  auto put = [&p](char c) { *p++ = c; };
  for (std::size_t i = 0; i < size; ++i) {
    const char16_t u = text[i];
    if (u < 0x80) {
      const std::size_t run = std::max<std::size_t>(plain_ascii_run(text + i, size - i), 1);
      narrow_ascii(text + i, run, p);
      p += run;
      i += run - 1;
    } else if (is_high_surrogate(u) && i + 1 < size && is_low_surrogate(text[i + 1])) {
      put_utf8(combine_surrogates(u, text[++i]), put);
    } else if (is_high_surrogate(u) || is_low_surrogate(u)) {
      p = std::copy(substitute.begin(), substitute.end(), p);
    } else {
      put_utf8(u, put);
    }
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}
