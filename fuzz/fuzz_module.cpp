// The module fuzz_response loads. Its response is whatever fuzz_module_set
// last gave it, in one of the forms a module may answer with (see Form).
#include "fuzz_module.h"

#include <cstdlib>
#include <cstring>

namespace {
// Only the pointer is kept, so the caller's bytes must stay alive and unchanged until the last
// request that answers with them.
const unsigned char* g_bytes = nullptr;
std::size_t g_size = 0;
FuzzForm g_form = FuzzForm::Sound;
}  // namespace

extern "C" __attribute__((visibility("default"))) void fuzz_module_set(const unsigned char* bytes,
                                                                       std::size_t size,
                                                                       FuzzForm form) {
  g_bytes = bytes;
  g_size = size;
  g_form = form;
}

extern "C" __attribute__((visibility("default"))) int load(void* h, long) {
  // The block passed in belongs to the module from here on, so load and request each free it.
  std::free(h);
  return 1;
}

extern "C" __attribute__((visibility("default"))) void* request(void* h, long* len) {
  std::free(h);
  if (g_form == FuzzForm::NullBlock) {
    *len = static_cast<long>(g_size);
    return nullptr;
  }
  // malloc(0) may return null, which would look like a failed allocation; one byte gives an empty
  // response a real block.
  void* block = std::malloc(g_size == 0 ? 1 : g_size);
  if (block == nullptr) {
    *len = 0;
    return nullptr;
  }
  if (g_size > 0) std::memcpy(block, g_bytes, g_size);
  switch (g_form) {
    case FuzzForm::Sound:
      *len = static_cast<long>(g_size);
      break;
    case FuzzForm::ZeroLength:
      *len = 0;
      break;
    // The extra one keeps the length negative for an empty response: 0 bytes give -1, 5 give -6.
    case FuzzForm::NegativeLength:
      *len = -static_cast<long>(g_size) - 1;
      break;
    // Rounds down: 5 bytes are reported as 2, and 1 as 0.
    case FuzzForm::ShortLength:
      *len = static_cast<long>(g_size / 2);
      break;
    case FuzzForm::NullBlock:
      break;
  }
  return block;
}

extern "C" __attribute__((visibility("default"))) int unload() { return 1; }
