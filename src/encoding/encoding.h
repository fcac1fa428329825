// Whole-text conversion between UTF-16 and byte strings in the ANSI code page
// ("Shift_JIS") or UTF-8. Each takes NUL-terminated text and converts up to the
// first NUL; a failure (a null input included) gives the empty string.
// Naming: the five converters keep their established names.
#pragma once

#include <string>
#include <string_view>

std::u16string sjis_to_utf16(const char* psjis);
std::string utf16_to_sjis(const char16_t* punicode);
std::u16string utf8_to_utf16(const char* putf);
std::string utf16_to_utf8(const char16_t* pws);
// Kept to complete the family; palvane itself never converts UTF-8 to Shift_JIS.
std::string utf8_to_sjis(const char* putf);

// File names and command-line arguments, in the platform's encoding for them
// (kFileNameCodePage): the ANSI code page on Windows, the locale's on POSIX.
std::u16string file_name_to_utf16(const char* name);
std::string utf16_to_file_name(const char16_t* name);

// The two encodings a module is spoken to in, chosen by its answers' Charset.
enum class Charset { shift_jis, utf8 };

// The name a request's Charset line gives.
std::u16string_view charset_name(Charset charset);
// The charset a person names, "UTF-8" or "Shift_JIS" in any letter case;
// false for any other name.
bool charset_called(std::u16string_view name, Charset& charset);

// Text in `charset` to UTF-16 and back, by the converters above.
std::u16string decode(Charset charset, const char* text);
std::string encode(Charset charset, const char16_t* text);
// decode, except that memory running out throws std::bad_alloc: for a caller
// that must tell it from an empty text.
std::u16string decode_or_throw(Charset charset, const char* text);
