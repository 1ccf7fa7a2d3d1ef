// init_cdb_label on synthetic frame databases; the size is the number of
// frames of 100 nodes each (2000 is the 200,000-node target case).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <random>

#include "frdb/frdb_generator.h"
#include "frdb/init_cdb_label.h"
#include "shell/recording_ui_port.h"

namespace {

// One generated database per size for the whole run, removed at the end.
class GeneratedDatabases {
 public:
  ~GeneratedDatabases() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::string directory(int frames) {
    auto found = dirs_.find(frames);
    if (found != dirs_.end()) return found->second;
    std::filesystem::path dir = root_ / std::to_string(frames);
    lp::bench::FrdbShape shape;
    shape.frames = frames;
    lp::bench::generate_frdb(dir, shape);
    return dirs_[frames] = dir.string() + "/";
  }
  std::uintmax_t bytes(int frames) {
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(directory(frames)))
      total += file.file_size();
    return total;
  }

 private:
  std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                ("frdb_bench-" + std::to_string(std::random_device{}()));
  std::map<int, std::string> dirs_;
};

GeneratedDatabases& databases() {
  static GeneratedDatabases instance;
  return instance;
}

void BM_InitCdbLabel(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  lp::InitSettings settings;
  settings.FRDBPATH = databases().directory(frames);
  for (auto _ : state) {
    lp::RecordingUiPort ui;
    lp::CdbCatalog catalog;
    lp::StatusWord status = lp::init_cdb_label(catalog, settings, ui);
    if (status != 0 || !ui.boxes.empty())
      state.SkipWithError("the synthetic database did not load cleanly");
    benchmark::DoNotOptimize(catalog.frames.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(databases().bytes(frames)));
}
BENCHMARK(BM_InitCdbLabel)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
