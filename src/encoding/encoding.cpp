// Text beyond ASCII goes to the platform twice: once for the size, once for
// the text. The text is converted straight into the result string, so a large
// answer is not copied a second time.
#include "encoding/encoding.h"

#include <type_traits>

#include "platform/platform.h"
#include "text/text.h"

namespace {

constexpr char kDefaultChar[] = "-";

// ASCII is itself in every code page converted here, and most text is ASCII:
// that is copied without asking the platform.
template <typename In, typename Out>
bool copied_if_ascii(const In* text, Out& result) {
  const std::size_t size = std::char_traits<In>::length(text);  // strlen for bytes
  if (plain_ascii_run(text, size) != size) return false;
  result.resize(size);
  if constexpr (std::is_same_v<In, char>) {
    widen_ascii(text, size, result.data());
  } else {
    narrow_ascii(text, size, result.data());
  }
  return true;
}

// Memory running out throws; the public converters turn that into the empty text.
std::u16string wide_of(UINT code_page, const char* text) {
  std::u16string result;
  if (text != nullptr && copied_if_ascii(text, result)) return result;
  const int n = MultiByteToWideChar(code_page, 0, text, -1, nullptr, 0);
  if (n <= 0) return {};
  result.resize(static_cast<std::size_t>(n));
  const int m =
      MultiByteToWideChar(code_page, 0, text, -1, reinterpret_cast<LPWSTR>(result.data()), n);
  if (m <= 0) return {};
  result.resize(static_cast<std::size_t>(m) - 1);  // drop the NUL
  return result;
}

std::u16string to_wide(UINT code_page, const char* text) {
  try {
    return wide_of(code_page, text);
  } catch (...) {
    return {};
  }
}

std::string to_bytes(UINT code_page, const char16_t* text, DWORD flags = 0) {
  try {
    std::string result;
    if (text != nullptr && copied_if_ascii(text, result)) return result;
    auto wide = reinterpret_cast<LPCWSTR>(text);
    const int n = WideCharToMultiByte(code_page, flags, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    result.resize(static_cast<std::size_t>(n));
    // UTF-8 represents every character and the call accepts no default for it.
    const char* default_char = code_page == CP_UTF8 ? nullptr : kDefaultChar;
    const int m =
        WideCharToMultiByte(code_page, flags, wide, -1, result.data(), n, default_char, nullptr);
    if (m <= 0) return {};
    result.resize(static_cast<std::size_t>(m) - 1);
    return result;
  } catch (...) {
    return {};
  }
}

UINT code_page(Charset charset) { return charset == Charset::utf8 ? CP_UTF8 : CP_ACP; }

}  // namespace

std::u16string sjis_to_utf16(const char* psjis) { return to_wide(CP_ACP, psjis); }

std::string utf16_to_sjis(const char16_t* punicode) { return to_bytes(CP_ACP, punicode); }

std::u16string utf8_to_utf16(const char* putf) { return to_wide(CP_UTF8, putf); }

std::string utf16_to_utf8(const char16_t* pws) { return to_bytes(CP_UTF8, pws); }

std::u16string file_name_to_utf16(const char* name) { return to_wide(kFileNameCodePage, name); }

// No best fit: café.dll must not become an existing cafe.dll.
std::string utf16_to_file_name(const char16_t* name) {
  return to_bytes(kFileNameCodePage, name, kFileNameCodePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS);
}

std::u16string_view charset_name(Charset charset) {
  return charset == Charset::utf8 ? u"UTF-8" : u"Shift_JIS";
}

bool charset_called(std::u16string_view name, Charset& charset) {
  const std::u16string lower = ascii_lower(name);
  if (lower != u"utf-8" && lower != u"shift_jis") return false;
  charset = lower == u"utf-8" ? Charset::utf8 : Charset::shift_jis;
  return true;
}

std::u16string decode(Charset charset, const char* text) {
  return to_wide(code_page(charset), text);
}

std::string encode(Charset charset, const char16_t* text) {
  return to_bytes(code_page(charset), text);
}

std::u16string decode_or_throw(Charset charset, const char* text) {
  return wide_of(code_page(charset), text);
}

std::string utf8_to_sjis(const char* putf) {
  if (putf == nullptr) return {};
  const std::u16string wide = utf8_to_utf16(putf);
  return utf16_to_sjis(wide.c_str());
}
