// What the benchmarks share: the bench module, loaded through the host, and
// text to feed it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/shiori.h"

// A host with the bench module loaded and already switched to UTF-8, as it is
// after the module's first answer.
CShiori& bench_host();

// The module's own `request` export, for calling it without the host.
ShioriRequestFn bench_module_request();

// Japanese text of `count` characters.
std::u16string kana(std::size_t count);

// The two 20-character references of the small exchange.
const std::vector<std::u16string>& small_references();
