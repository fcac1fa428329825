// What fuzz_response tells fuzz_module about the next response.
#pragma once

#include <cstddef>

// How the module hands the bytes back.
enum class FuzzForm : unsigned char {
  Sound,           // the block and its true length
  ZeroLength,      // the block, length cell 0
  NegativeLength,  // the block, a negative length
  ShortLength,     // the block, half its length
  NullBlock,       // no block, the length of the bytes
};
constexpr unsigned kFuzzForms = 5;

using FuzzModuleSetFn = void (*)(const unsigned char* bytes, std::size_t size, FuzzForm form);
