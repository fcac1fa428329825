// Code pages on POSIX: 0 is CP932 ("Shift_JIS"), 65001 is UTF-8, and
// kLocaleCodePage the locale's encoding; no other is known. CP932 goes through
// tables made from glibc's iconv at build time, so a call costs a lookup per
// character and opens no converter. A locale in UTF-8 or CP932 takes the same roads;
// any other encoding goes through iconv. The answers follow
// Windows: length -1 covers the text and its NUL, a null buffer with size 0
// asks for the size, an output that is too small gives 0, and malformed input
// converts with a substitute.
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/cp932_tables_posix.h"
#include "platform/locale_posix.h"
#include "platform/platform.h"
#include "text/iconv_posix.h"
#include "text/text.h"
#include "text/utf8.h"

namespace {

constexpr char16_t kUnicodeDefault = kCp932Default;
constexpr char16_t kReplacement = 0xFFFD;  // UTF-8's
constexpr std::uint16_t kNoBytes = kCp932NoBytes;

const Cp932Tables& cp932() { return cp932_tables(); }

// Where converted units go: counted always, stored while they fit. With no
// buffer it only counts, which is the sizing call.
template <typename Unit>
class Output {
 public:
  // Without a buffer nothing fits, so one test per unit serves both calls.
  Output(Unit* buffer, int capacity)
      : buffer_(buffer), capacity_(buffer != nullptr ? capacity : 0) {}

  void put(Unit unit) {
    if (count_ < capacity_) buffer_[count_] = unit;
    ++count_;
  }

  // Windows answers 0 both for an output that is too small and for a count
  // that an int cannot hold.
  int answer() const {
    if (count_ > INT_MAX) return 0;
    if (buffer_ != nullptr && count_ > capacity_) return 0;
    return static_cast<int>(count_);
  }

 private:
  Unit* buffer_;
  long long capacity_;
  long long count_ = 0;
};

bool valid_trail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

void decode_cp932(const unsigned char* in, int size, Output<WCHAR>& out) {
  const Cp932Tables* const t = &cp932();
  for (int i = 0; i < size; ++i) {
    const unsigned char b = in[i];
    if (b < 0x80) {
      out.put(b);
      continue;
    }
    if (!t->lead[b]) {
      out.put(t->single[b]);
    } else if (i + 1 < size && valid_trail(in[i + 1])) {
      out.put(t->pair[b << 8 | in[i + 1]]);
      ++i;
    } else {
      // A lead byte without its trail: the byte after it (a NUL, a line end)
      // stays a character of its own.
      out.put(kUnicodeDefault);
    }
  }
}

// One sequence at in[i]: its character, or one U+FFFD for the longest
// start of a malformed one (as Windows does). Returns the bytes used.
int decode_utf8_one(const unsigned char* in, int size, int i, Output<WCHAR>& out) {
  const Utf8Sequence next = next_utf8(in + i, static_cast<std::size_t>(size - i));
  put_utf16(next.valid ? next.code : kReplacement, [&out](char16_t u) { out.put(u); });
  return static_cast<int>(next.length);
}

bool is_trail(unsigned char b) { return (b & 0xC0) == 0x80; }

// ASCII and the three-byte forms whose second byte may be any trail byte
// (most of the BMP, Japanese included) take a short road; everything else,
// malformed input too, goes through decode_utf8_one.
void decode_utf8(const unsigned char* in, int size, Output<WCHAR>& out) {
  int i = 0;
  while (i < size) {
    const unsigned char b = in[i];
    if (b < 0x80) {
      out.put(b);
      ++i;
    } else if (b >= 0xE1 && b <= 0xEF && b != 0xED && size - i >= 3 && is_trail(in[i + 1]) &&
               is_trail(in[i + 2])) {
      out.put(static_cast<WCHAR>((b & 0x0F) << 12 | (in[i + 1] & 0x3F) << 6 | (in[i + 2] & 0x3F)));
      i += 3;
    } else {
      i += decode_utf8_one(in, size, i, out);
    }
  }
}

// The default character as CP932 bytes: its first character, one or two bytes.
std::uint16_t default_bytes(LPCSTR lpDefaultChar) {
  if (lpDefaultChar == nullptr) return '?';
  const auto b = static_cast<unsigned char>(lpDefaultChar[0]);
  if (!cp932().lead[b]) return b;
  const auto trail = static_cast<unsigned char>(lpDefaultChar[1]);  // at worst the NUL
  return valid_trail(trail) ? static_cast<std::uint16_t>(b << 8 | trail) : b;
}

void put_cp932(std::uint16_t code, Output<CHAR>& out) {
  if (code > 0xFF) out.put(static_cast<CHAR>(code >> 8));
  out.put(static_cast<CHAR>(code & 0xFF));
}

// Each unit on its own, so a character outside the BMP gives two defaults.
bool encode_cp932(const WCHAR* in, int size, LPCSTR lpDefaultChar, Output<CHAR>& out) {
  const Cp932Tables* const t = &cp932();
  bool used = false;
  for (int i = 0; i < size; ++i) {
    if (in[i] < 0x80) {
      out.put(static_cast<CHAR>(in[i]));
      continue;
    }
    const std::uint16_t code = t->encode[in[i]];
    if (code == kNoBytes) used = true;
    put_cp932(code == kNoBytes ? default_bytes(lpDefaultChar) : code, out);
  }
  return used;
}

// A surrogate without its partner becomes U+FFFD.
void encode_utf8(const WCHAR* in, int size, Output<CHAR>& out) {
  for (int i = 0; i < size; ++i) {
    const WCHAR u = in[i];
    auto put = [&out](char c) { out.put(c); };
    if (is_high_surrogate(u) && i + 1 < size && is_low_surrogate(in[i + 1])) {
      put_utf8(combine_surrogates(u, in[++i]), put);
    } else {
      put_utf8(is_high_surrogate(u) || is_low_surrogate(u) ? kReplacement : u, put);
    }
  }
}

// The locale's encoding when it is neither UTF-8 nor CP932: converted whole
// through iconv, one conversion at a time.
class LocaleIconv {
 public:
  explicit LocaleIconv(const std::string& codeset)
      : to_wide_("UTF-16LE", codeset.c_str()), to_bytes_(codeset.c_str(), "UTF-16LE") {}

  void decode(const char* in, int size, Output<WCHAR>& out) {
    std::string wide;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      to_wide_.convert_all(in, static_cast<std::size_t>(size), 1, "\xFD\xFF", wide);
    }
    for (std::size_t i = 0; i + 1 < wide.size(); i += 2) {
      out.put(static_cast<WCHAR>(static_cast<unsigned char>(wide[i]) |
                                 static_cast<unsigned char>(wide[i + 1]) << 8));
    }
  }

  bool encode(const WCHAR* in, int size, LPCSTR lpDefaultChar, Output<CHAR>& out) {
    std::string wide;
    for (int i = 0; i < size; ++i) {
      wide += static_cast<char>(in[i] & 0xFF);
      wide += static_cast<char>(in[i] >> 8);
    }
    std::string bytes;
    bool used = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      used = to_bytes_.convert_all(wide.data(), wide.size(), 2,
                                   lpDefaultChar != nullptr ? lpDefaultChar : "?", bytes);
    }
    for (char c : bytes) out.put(c);
    return used;
  }

 private:
  std::mutex mutex_;
  Iconv to_wide_;
  Iconv to_bytes_;
};

enum class Road { cp932, utf8, locale };

// What the locale's encoding is, found once.
struct LocaleEncoding {
  Road road;
  std::unique_ptr<LocaleIconv> iconv;  // for Road::locale
};

const LocaleEncoding& locale_encoding() {
  static const LocaleEncoding encoding = [] {
    const std::string codeset = locale_codeset();
    if (codeset == "UTF-8") return LocaleEncoding{Road::utf8, nullptr};
    if (codeset == "CP932") return LocaleEncoding{Road::cp932, nullptr};
    return LocaleEncoding{Road::locale, std::make_unique<LocaleIconv>(codeset)};
  }();
  return encoding;
}

bool known(UINT code_page) {
  return code_page == CP_ACP || code_page == CP_UTF8 || code_page == kLocaleCodePage;
}

Road road_of(UINT code_page) {
  if (code_page == CP_ACP) return Road::cp932;
  if (code_page == CP_UTF8) return Road::utf8;
  return locale_encoding().road;
}

template <typename Unit>
int text_length(const Unit* text) {
  const std::size_t n = std::char_traits<Unit>::length(text);  // strlen for bytes
  return n >= INT_MAX ? -1 : static_cast<int>(n + 1);          // the NUL counts
}

// The checks Windows makes of every call before converting anything.
template <typename In, typename Out>
bool usable(const In* input, int& length, const Out* output, int size) {
  if (input == nullptr || length == 0 || length < -1 || size < 0) return false;
  if (output == nullptr && size != 0) return false;
  if (length == -1) length = text_length(input);
  return length > 0;
}

}  // namespace

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar) {
  if (dwFlags != 0 || !known(CodePage)) return 0;
  if (!usable(lpMultiByteStr, cbMultiByte, lpWideCharStr, cchWideChar)) return 0;
  Output<WCHAR> out(cchWideChar == 0 ? nullptr : lpWideCharStr, cchWideChar);
  const auto* in = reinterpret_cast<const unsigned char*>(lpMultiByteStr);
  switch (road_of(CodePage)) {
    case Road::utf8:
      decode_utf8(in, cbMultiByte, out);
      break;
    case Road::cp932:
      decode_cp932(in, cbMultiByte, out);
      break;
    case Road::locale:
      locale_encoding().iconv->decode(lpMultiByteStr, cbMultiByte, out);
      break;
  }
  return out.answer();
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar) {
  if ((dwFlags & ~WC_NO_BEST_FIT_CHARS) != 0 || !known(CodePage)) return 0;
  // UTF-8 lacks nothing, and Windows refuses a default character for it.
  if (CodePage == CP_UTF8 && (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr)) return 0;
  if (!usable(lpWideCharStr, cchWideChar, lpMultiByteStr, cbMultiByte)) return 0;
  Output<CHAR> out(cbMultiByte == 0 ? nullptr : lpMultiByteStr, cbMultiByte);
  bool used = false;
  switch (road_of(CodePage)) {
    case Road::utf8:
      encode_utf8(lpWideCharStr, cchWideChar, out);
      break;
    case Road::cp932:
      used = encode_cp932(lpWideCharStr, cchWideChar, lpDefaultChar, out);
      break;
    case Road::locale:
      used = locale_encoding().iconv->encode(lpWideCharStr, cchWideChar, lpDefaultChar, out);
      break;
  }
  if (lpUsedDefaultChar != nullptr) *lpUsedDefaultChar = used ? TRUE : FALSE;
  return out.answer();
}
