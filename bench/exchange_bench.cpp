// The cost of one exchange through the host, beside a raw call of the module,
// and how an exchange scales with the size of the Value.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_support.h"
#include "encoding/encoding.h"

namespace {

// The small GET through the host's list form.
void BM_HostSmall(benchmark::State& state) {
  CShiori& host = bench_host();
  const auto& refs = small_references();
  for (auto _ : state) {
    std::u16string answer = host.request(true, "small", refs);
    benchmark::DoNotOptimize(answer);
  }
  if (host.request(true, "small", refs).size() != 100 / 3 + 100 % 3)
    state.SkipWithError("unexpected answer");
}

// The same request bytes, already encoded, handed to the module as the host
// would: allocate, copy, call, free the answer.
void BM_RawSmall(benchmark::State& state) {
  const ShioriRequestFn request = bench_module_request();
  const std::string bytes =
      utf16_to_utf8((u"GET SHIORI/3.0\r\nCharset: UTF-8\r\nSecurityLevel: local\r\nID: small\r\n"
                     u"Reference0: " +
                     small_references()[0] + u"\r\nReference1: " + small_references()[1] +
                     u"\r\nSender: palvane\r\n\r\n")
                        .c_str());
  for (auto _ : state) {
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, bytes.size());
    std::memcpy(block, bytes.data(), bytes.size());
    auto* length = static_cast<long*>(GlobalAlloc(GMEM_FIXED, sizeof(long)));
    *length = static_cast<long>(bytes.size());
    HGLOBAL response = request(block, length);
    benchmark::DoNotOptimize(response);
    GlobalFree(response);
    GlobalFree(length);
  }
}

// A Value of N bytes of Japanese UTF-8 through the whole exchange.
void BM_HostScale(benchmark::State& state) {
  CShiori& host = bench_host();
  const auto size = static_cast<std::size_t>(state.range(0));
  const std::vector<std::u16string> refs = {[&] {
    const auto d = std::to_string(size);
    return std::u16string(d.begin(), d.end());
  }()};
  for (auto _ : state) {
    std::u16string answer = host.request(true, "scale", refs);
    benchmark::DoNotOptimize(answer);
  }
  if (host.request(true, "scale", refs).size() != size / 3 + size % 3)
    state.SkipWithError("unexpected answer");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

}  // namespace

BENCHMARK(BM_HostSmall);
BENCHMARK(BM_RawSmall);
BENCHMARK(BM_HostScale)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(16 << 20)
    ->Arg(64 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
