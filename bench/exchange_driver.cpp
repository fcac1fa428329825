// One process, one kind of exchange, for what a benchmark loop cannot show:
//   exchange_driver scale N     one exchange with a Value of N bytes; prints
//                               how much the peak resident size grew
//   exchange_driver small K     K small exchanges (for callgrind's counts)
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_support.h"

namespace {

long peak_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // KiB on Linux
}

int scale(std::size_t size) {
  CShiori& host = bench_host();
  const std::string digits = std::to_string(size);
  const std::vector<std::u16string> refs = {std::u16string(digits.begin(), digits.end())};
  const long before = peak_kib();
  const std::size_t units = host.request(true, "scale", refs).size();
  const long after = peak_kib();
  if (units != size / 3 + size % 3) {
    std::fprintf(stderr, "exchange_driver: unexpected answer of %zu units\n", units);
    return 1;
  }
  std::printf("value_bytes %zu peak_growth_bytes %ld ratio %.2f\n", size, (after - before) * 1024,
              (after - before) * 1024.0 / static_cast<double>(size));
  return 0;
}

int small(long count) {
  CShiori& host = bench_host();
  std::size_t total = 0;
  for (long n = 0; n < count; ++n) total += host.request(true, "small", small_references()).size();
  return total == static_cast<std::size_t>(count) * 34 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "scale") == 0) return scale(std::strtoull(argv[2], nullptr, 10));
  if (argc == 3 && std::strcmp(argv[1], "small") == 0) return small(std::strtol(argv[2], nullptr, 10));
  std::fprintf(stderr, "usage: exchange_driver scale BYTES | small COUNT\n");
  return 2;
}
