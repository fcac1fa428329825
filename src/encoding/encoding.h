// Whole-text conversion between UTF-16 and byte strings in the ANSI code page
// ("Shift_JIS") or UTF-8. Each takes NUL-terminated text and converts up to the
// first NUL; a failure (a null input included) gives the empty string.
// Naming: the five converters keep their established names.
#pragma once

#include <string>

std::u16string sjis_to_utf16(const char* psjis);
std::string utf16_to_sjis(const char16_t* punicode);
std::u16string utf8_to_utf16(const char* putf);
std::string utf16_to_utf8(const char16_t* pws);
// sjis_to_utf16 or utf8_to_utf16, except that memory running out throws
// std::bad_alloc: for a caller that must tell it from an empty text.
std::u16string to_utf16_or_throw(const char* text, bool utf8);
// Kept to complete the family; palvane itself never converts UTF-8 to Shift_JIS.
std::string utf8_to_sjis(const char* putf);

// File names and command-line arguments, in the platform's encoding for them
// (kFileNameCodePage): the ANSI code page on Windows, the locale's on POSIX.
std::u16string file_name_to_utf16(const char* name);
std::string utf16_to_file_name(const char16_t* name);
