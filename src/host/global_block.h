// Global memory the host owns until it hands it to the module, and a request
// composed into it.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/platform.h"

struct GlobalFreer {
  void operator()(void* block) const { GlobalFree(block); }
};
using GlobalBlock = std::unique_ptr<void, GlobalFreer>;

// A request ready to hand over: the block, and how many of its bytes it is.
struct RequestBlock {
  GlobalBlock block;
  std::size_t size = 0;
  std::string_view bytes() const { return {static_cast<const char*>(block.get()), size}; }
};

// `bytes` copied into a block of their own; std::bad_alloc when memory runs out.
RequestBlock request_block(std::string_view bytes);
