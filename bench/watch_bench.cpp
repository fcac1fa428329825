// watch on: the look at the module's folder before each request, in a ghost
// folder of N files spread over folders of 100 (9800 files and their 98
// folders: about the most that is watched).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/watch.h"

namespace fs = std::filesystem;

namespace {

class GhostFolder {
 public:
  explicit GhostFolder(int files)
      : root_(fs::temp_directory_path() / ("palvane-watch-bench-" + std::to_string(files))) {
    fs::remove_all(root_);
    for (int i = 0; i < files; ++i) {
      const fs::path folder = root_ / ("dic" + std::to_string(i / 100));
      fs::create_directories(folder);
      if (std::FILE* f = std::fopen((folder / (std::to_string(i) + ".dic")).c_str(), "wb")) {
        std::fputs("talk\n", f);
        std::fclose(f);
      }
    }
  }
  ~GhostFolder() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

// A look that finds nothing changed: what every request pays.
void BM_LookUnchanged(benchmark::State& state) {
  const GhostFolder folder(static_cast<int>(state.range(0)));
  FolderWatch watch;
  watch.set(true);
  watch.take(folder.root());
  for (auto _ : state) benchmark::DoNotOptimize(watch.changed().has_value());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LookUnchanged)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(19000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
