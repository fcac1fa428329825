// The tokenizer and response parsing on large inputs, to show that their cost
// grows linearly with the input.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "app/tokenizer.h"
#include "host/shiori.h"

namespace {

// A typed line of `size` ASCII characters: words and quoted groups.
std::u16string typed_line(std::size_t size) {
  const std::u16string unit = u"hello \"quoted words here\" world ";
  std::u16string line = u"get OnTalk ";
  while (line.size() + unit.size() <= size) line += unit;
  line.append(size - line.size(), u'x');
  return line;
}

void BM_Tokenizer(benchmark::State& state) {
  const std::u16string line = typed_line(static_cast<std::size_t>(state.range(0)));
  std::vector<std::u16string> tokens;
  for (auto _ : state) {
    str_split(line, u" ", tokens);
    str_dq_fix(tokens, u" ");
    benchmark::DoNotOptimize(tokens.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}

// A response of `size` bytes whose bulk is one Value.
std::string one_value_response(std::size_t size) {
  std::string text = "SHIORI/3.0 200 OK\r\nCharset: UTF-8\r\nValue: ";
  text.append(size - text.size() - 4, 'v');
  return text + "\r\n\r\n";
}

// A response of about `size` bytes made of many short header lines.
std::string many_headers_response(std::size_t size) {
  std::string text = "SHIORI/3.0 200 OK\r\nCharset: UTF-8\r\n";
  for (std::size_t n = 0; text.size() + 40 < size; ++n) {
    text += "Reference" + std::to_string(n) + ": a short value\r\n";
  }
  return text + "\r\n";
}

template <std::string (*Make)(std::size_t)>
void BM_RequestAnalyze(benchmark::State& state) {
  const std::string text = Make(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::map<std::string, std::string> map;
    benchmark::DoNotOptimize(CShiori::RequestAnalyze(text, map));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK(BM_Tokenizer)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_RequestAnalyze, one_value_response)
    ->Name("BM_RequestAnalyze/one_value")
    ->Arg(1 << 20)
    ->Arg(16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_RequestAnalyze, many_headers_response)
    ->Name("BM_RequestAnalyze/many_headers")
    ->Arg(1 << 20)
    ->Arg(16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
