// The one UTF-8 decoder and encoder: the POSIX code-page shim converts with
// them, and the trace shows bytes with them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The sequence at the start of some bytes. A valid one is a character (overlong
// forms, surrogates and codes above U+10FFFF are not); an invalid one is the
// longest start of a sequence that could have been valid, at least one byte,
// which a converter replaces with one U+FFFD (as Windows does) and the trace
// shows byte by byte.
struct Utf8Sequence {
  std::size_t length;
  bool valid;
  char32_t code;  // valid ones only
};

Utf8Sequence next_utf8(const unsigned char* bytes, std::size_t size);

// Calls `put` with the UTF-8 bytes of `code` (at most U+10FFFF).
template <typename Put>
void put_utf8(char32_t code, Put put) {
  if (code < 0x80) {
    put(static_cast<char>(code));
  } else if (code < 0x800) {
    put(static_cast<char>(0xC0 | code >> 6));
    put(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    put(static_cast<char>(0xE0 | code >> 12));
    put(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
    put(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    put(static_cast<char>(0xF0 | code >> 18));
    put(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
    put(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
    put(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Whole-text conversions for the console, with the substitutions the console's
// iconv path makes: each byte that starts no valid sequence becomes one U+FFFD,
// and each surrogate without its partner becomes `substitute` (at most three
// bytes).
void append_utf8_as_utf16(const char* bytes, std::size_t size, std::u16string& out);
void append_utf16_as_utf8(const char16_t* text, std::size_t size, std::string_view substitute,
                          std::string& out);
