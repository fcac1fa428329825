// The diff of a session's lines: its cost stays bounded however far apart
// the lines are and however costly their patterns.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sessions/diff.h"
#include "text/text.h"

namespace {

// A line of about 2,000 characters: words, and a tail that tells it apart.
std::u16string long_line(int i) {
  std::u16string line;
  for (int w = 0; w < 250; ++w) line += u"abcdefg ";
  return line + u"#" + decimal(i);
}

// A regex for such a line that fails only at its very end: with a literal
// end to tell, or with none (every pair is then a full match attempt).
std::u16string long_pattern(int i, bool literal_end) {
  std::u16string line;
  for (int w = 0; w < 250; ++w) line += u"[a-z]+ ";
  return line + (literal_end ? u"!" + decimal(i) : u"[!]\\d+") + u" (re)";
}

// Many (re) lines that match no actual line.
void BM_FailingPatterns(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<ExpectedLine> expected;
  Lines actual;
  for (int i = 0; i < n; ++i) {
    expected.emplace_back(long_pattern(i, state.range(1) != 0));
    actual.push_back(long_line(i));
  }
  for (auto _ : state) benchmark::DoNotOptimize(edit_script(expected, actual).size());
}

// A long session with a change every `range(1)` lines.
void BM_ScatteredChanges(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), every = static_cast<int>(state.range(1));
  std::vector<ExpectedLine> expected;
  Lines actual;
  for (int i = 0; i < n; ++i) {
    expected.emplace_back(u"line " + decimal(i) + (i % 7 == 0 ? u" \\d+ ms (re)" : u""));
    actual.push_back(u"line " + decimal(i) + (i % 7 == 0 ? u" 12 ms" : u""));
    if (i % every == 0) actual.back() += u" changed";
  }
  for (auto _ : state) benchmark::DoNotOptimize(edit_script(expected, actual).size());
}

// Two outputs with no line in common.
void BM_NothingInCommon(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<ExpectedLine> expected;
  Lines actual;
  for (int i = 0; i < n; ++i) {
    expected.emplace_back(u"expected " + decimal(i));
    actual.push_back(u"actual " + decimal(i));
  }
  for (auto _ : state) benchmark::DoNotOptimize(edit_script(expected, actual).size());
}

}  // namespace

BENCHMARK(BM_FailingPatterns)->Args({400, 0})->Args({400, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScatteredChanges)->Args({1418, 50})->Args({20000, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NothingInCommon)->Arg(1500)->Arg(20000)->Unit(benchmark::kMillisecond);
