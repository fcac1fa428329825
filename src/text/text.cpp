/*
 * Finds, measures, copies, splits, escapes and compares text. The scans and width copies exist
 * twice, chosen at compile time by SSE2, and both sets must give the same results for the input
 * they accept. The block versions narrow down from large blocks to small ones and finish the tail
 * unit by unit. Both splitters share one cutting loop, which uses find_unit for a delimiter of one
 * unit.
 */
#include "text/text.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// NUL ends a run as well, and the block tests below must agree with this.
bool plain(unsigned c) { return c != 0 && c < 0x80; }

}  // namespace

// SSE2 takes 16 bytes at a time where the compiler has it (every x86-64);
// elsewhere the plain loops below do the same.
#ifdef __SSE2__

std::size_t find_unit(std::u16string_view text, char16_t unit, std::size_t from) {
  const char16_t* p = text.data();
  const std::size_t size = text.size();
  const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
  // A `from` at or past the end enters none of the loops and gives npos.
  std::size_t i = from;
  // Four blocks are tested at once, the one that holds it found after.
  for (; i + 32 <= size; i += 32) {
    const __m128i* at = reinterpret_cast<const __m128i*>(p + i);
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(_mm_loadu_si128(at), wanted),
                                  _mm_cmpeq_epi16(_mm_loadu_si128(at + 1), wanted)),
                     _mm_or_si128(_mm_cmpeq_epi16(_mm_loadu_si128(at + 2), wanted),
                                  _mm_cmpeq_epi16(_mm_loadu_si128(at + 3), wanted)));
    // `i` stays at the start of the 32 units, so the loop below finds the exact place in at most
    // four rounds.
    if (_mm_movemask_epi8(hits) != 0) break;
  }
  for (; i + 8 <= size; i += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // The mask has two bits for each 16-bit unit, hence the halving below: a hit in unit 3 sets
    // bits 6 and 7, the lowest set bit is 6, and 6 / 2 is 3.
    const int hits = _mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted));
    if (hits != 0)
      return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(hits))) / 2;
  }
  for (; i < size; ++i) {
    if (p[i] == unit) return i;
  }
  return std::u16string_view::npos;
}

std::size_t plain_ascii_run(const char* text, std::size_t size) {
  std::size_t i = 0;
  const __m128i zero = _mm_setzero_si128();
  for (; i + 64 <= size; i += 64) {
    const __m128i* at = reinterpret_cast<const __m128i*>(text + i);
    const __m128i a = _mm_loadu_si128(at), b = _mm_loadu_si128(at + 1);
    const __m128i c = _mm_loadu_si128(at + 2), d = _mm_loadu_si128(at + 3);
    const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
    // The unsigned least of the four is 0 only where one of them holds a NUL, while the OR has its
    // top bit set where one holds a byte of 0x80 or above. One test thus covers all 64 bytes, and
    // the loop below finds which one it was.
    const __m128i least = _mm_min_epu8(_mm_min_epu8(a, b), _mm_min_epu8(c, d));
    if ((_mm_movemask_epi8(any) | _mm_movemask_epi8(_mm_cmpeq_epi8(least, zero))) != 0) break;
  }
  for (; i + 16 <= size; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    // One bit a byte here, so the lowest set bit is the index itself, with no halving.
    const int bad = _mm_movemask_epi8(bytes) | _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero));
    if (bad != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bad)));
  }
  while (i < size && plain(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

std::size_t plain_ascii_run(const char16_t* text, std::size_t size) {
  std::size_t i = 0;
  const __m128i zero = _mm_setzero_si128();
  const __m128i last = _mm_set1_epi16(0x7F);
  // Four blocks at once: any unit past 0x7F shows in their OR, a zero in
  // their least (a unit past 0x7FFF, negative here, shows in the OR).
  for (; i + 32 <= size; i += 32) {
    const __m128i* at = reinterpret_cast<const __m128i*>(text + i);
    const __m128i a = _mm_loadu_si128(at), b = _mm_loadu_si128(at + 1);
    const __m128i c = _mm_loadu_si128(at + 2), d = _mm_loadu_si128(at + 3);
    const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
    const __m128i least = _mm_min_epi16(_mm_min_epi16(a, b), _mm_min_epi16(c, d));
    const __m128i bad = _mm_or_si128(_mm_subs_epu16(any, last), _mm_cmpeq_epi16(least, zero));
    // `bad` must be zero in every lane for the run to go on, which shows as all 16 mask bits set.
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(bad, zero)) != 0xFFFF) break;
  }
  for (; i + 8 <= size; i += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    // A unit above 0x7F leaves something after a saturating subtraction of it.
    const int past = ~_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(units, last), zero));
    // The inversion also sets the bits above the 16 of the mask; without the 0xFFFF a clean block
    // would look bad.
    const int bad = (past | _mm_movemask_epi8(_mm_cmpeq_epi16(units, zero))) & 0xFFFF;
    if (bad != 0)
      return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bad))) / 2;
  }
  while (i < size && plain(text[i])) ++i;
  return i;
}

void widen_ascii(const char* in, std::size_t size, char16_t* out) {
  std::size_t i = 0;
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    // Pairing each byte with a zero makes a little-endian unit: 0x41 becomes 0x0041. The low eight
    // bytes go first, then the high eight.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
  }
  // Through unsigned char, or a byte of 0x80 and above would be sign-extended where char is
  // signed.
  for (; i < size; ++i) out[i] = static_cast<unsigned char>(in[i]);
}

void narrow_ascii(const char16_t* in, std::size_t size, char* out) {
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
    // The pack saturates while the tail loop truncates: 0x141 would give 0xFF here and 0x41 there.
    // Units below 0x80 come out the same from both.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
  }
  for (; i < size; ++i) out[i] = static_cast<char>(in[i]);
}

#else

std::size_t find_unit(std::u16string_view text, char16_t unit, std::size_t from) {
  return text.find(unit, from);
}

std::size_t plain_ascii_run(const char* text, std::size_t size) {
  std::size_t i = 0;
  while (i < size && plain(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

std::size_t plain_ascii_run(const char16_t* text, std::size_t size) {
  std::size_t i = 0;
  while (i < size && plain(text[i])) ++i;
  return i;
}

void widen_ascii(const char* in, std::size_t size, char16_t* out) {
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<unsigned char>(in[i]);
}

void narrow_ascii(const char16_t* in, std::size_t size, char* out) {
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>(in[i]);
}

#endif

namespace {

// Calls `use` with each piece of `text` between the delimiters, in order.
template <typename Use>
void for_each_piece(std::u16string_view text, std::u16string_view delimiter, Use use) {
  if (delimiter.empty()) return;
  std::size_t start = 0;
  // `<=` lets a delimiter at the very end give its last, empty piece: "a,b," has size 4, the third
  // round starts at 4 and yields "". Empty text gives one empty piece.
  while (start <= text.size()) {
    std::size_t end =
        delimiter.size() == 1 ? find_unit(text, delimiter[0], start) : text.find(delimiter, start);
    // With the end put at the text's size, the step past the delimiter takes `start` beyond it and
    // the loop ends.
    if (end == std::u16string_view::npos) end = text.size();
    use(text.substr(start, end - start));
    start = end + delimiter.size();
  }
}

}  // namespace

void split_into(std::u16string_view text, std::u16string_view delimiter,
                std::vector<std::u16string>& pieces) {
  for_each_piece(text, delimiter, [&](std::u16string_view piece) { pieces.emplace_back(piece); });
}

// `text` must not point into the strings of `pieces`, as they are overwritten while it is still
// being read.
void split_reusing(std::u16string_view text, std::u16string_view delimiter,
                   std::vector<std::u16string>& pieces) {
  std::size_t n = 0;
  for_each_piece(text, delimiter, [&](std::u16string_view piece) {
    if (n < pieces.size()) {
      pieces[n].assign(piece);
    } else {
      pieces.emplace_back(piece);
    }
    ++n;
  });
  // Drops what a longer earlier list left over; with an empty delimiter nothing was counted, so
  // the list ends empty.
  pieces.resize(n);
}

std::u16string decimal(long long n) { return widen(std::to_string(n)); }

// Each char is converted on its own, so this holds for ASCII only; no charset is decoded.
std::u16string widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

void append_hex_escaped(std::string_view bytes, std::u16string& out) {
  constexpr char16_t kHex[] = u"0123456789ABCDEF";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += u"\\x";
    // Always two digits, high half first: 0x1B gives \x1B and 0x07 gives \x07.
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
}

std::u16string controls_escaped(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    if (is_control(c)) {
      // Every control character is below 0xA0, so it fits the one byte it is cast to.
      append_hex_escaped(std::string(1, static_cast<char>(c)), out);
    } else {
      out += c;
    }
  }
  return out;
}

std::u16string ascii_lower(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) c = ascii_lower(c);
  return lower;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  // The sizes are compared first, since std::equal reads as many units of `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ascii_lower(x) == ascii_lower(y);
         });
}

bool ends_with_ignoring_case(std::string_view text, std::string_view end) {
  // Checked first, or the subtraction below would wrap for a text shorter than `end`.
  return text.size() >= end.size() &&
         equals_ignoring_case(text.substr(text.size() - end.size()), end);
}

std::size_t edit_distance(std::u16string_view a, std::u16string_view b) {
  // Three rows of the table: two back for a swap, one back, and this one.
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  // The row for an empty `a`: reaching the first j units of `b` takes j insertions.
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      // In order: delete from `a`, insert from `b`, or go on diagonally, which is free when the
      // units match.
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      // The last two units stand crossed over, so a swap costs one step from two rows back: "ab"
      // to "ba" takes before[0] + 1 = 1, where substitutions would take 2. From i = 2 on, `before`
      // holds a real row.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
    // The rows rotate without copying: `before` takes the previous row, `last` the one just
    // filled, and `row` the oldest, which the next round overwrites in full.
    before.swap(last);
    last.swap(row);
  }
  // The finished row was swapped into `last`; with `a` empty this is still the first row, giving
  // the size of `b`.
  return last[b.size()];
}
