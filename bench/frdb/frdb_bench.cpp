// init_cdb_label on synthetic frame databases; the size is the number of
// frames of 100 nodes each (2000 is the 200,000-node target case). The label
// search answers each keystroke of a query on the 200,000-node database,
// beside a plain scan of the same nodes that lowers and searches each text
// per query.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>

#include "frdb/entry_texts.h"
#include "frdb/frdb_generator.h"
#include "frdb/init_cdb_label.h"
#include "frdb/label_search.h"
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

// The 200,000-node catalogue, loaded once for the search cases.
const lp::CdbCatalog& large_catalog() {
  static lp::CdbCatalog catalog;
  static bool loaded = [] {
    lp::InitSettings settings;
    settings.FRDBPATH = databases().directory(2000);
    lp::RecordingUiPort ui;
    return lp::init_cdb_label(catalog, settings, ui) == 0;
  }();
  (void)loaded;
  return catalog;
}

const lp::LabelSearch& large_search() {
  static lp::LabelSearch search(large_catalog());
  return search;
}

// Queries as typed: a title shared by many rows, a label, a name and a
// text that is nowhere (every keystroke scans all of it).
constexpr const char* kQueries[] = {"parameter 1999", "xf1500n007", "of f0999n0", "qqqq zzzz"};
constexpr std::size_t kShownHits = 200;

void BM_LabelSearchBuild(benchmark::State& state) {
  for (auto _ : state) {
    lp::LabelSearch search(large_catalog());
    benchmark::DoNotOptimize(search.size());
  }
}
BENCHMARK(BM_LabelSearchBuild)->Unit(benchmark::kMillisecond);

// Every keystroke of the query; s_per_keystroke is the mean time of one,
// worst_keystroke_ms the slowest single keystroke seen.
void BM_LabelSearchKeystroke(benchmark::State& state) {
  const std::string query = kQueries[state.range(0)];
  const lp::LabelSearch& search = large_search();
  std::chrono::steady_clock::duration worst{};
  for (auto _ : state) {
    for (std::size_t typed = 1; typed <= query.size(); ++typed) {
      auto start = std::chrono::steady_clock::now();
      lp::SearchResult result = search.find(std::string_view(query).substr(0, typed), kShownHits);
      benchmark::DoNotOptimize(result.hits.data());
      worst = std::max(worst, std::chrono::steady_clock::now() - start);
    }
  }
  state.counters["worst_keystroke_ms"] = std::chrono::duration<double, std::milli>(worst).count();
  state.counters["s_per_keystroke"] = benchmark::Counter(
      static_cast<double>(query.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(query + ", " + std::to_string(search.size()) + " rows");
}
BENCHMARK(BM_LabelSearchKeystroke)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

std::string lower_text(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lp::latin1_lower(c);
  return out;
}

// Reference: the same keystrokes answered by walking every frame's nodes and
// searching their lowered title and name.
void BM_PlainScanKeystroke(benchmark::State& state) {
  const std::string query = kQueries[state.range(0)];
  const lp::CdbCatalog& catalog = large_catalog();
  for (auto _ : state) {
    for (std::size_t typed = 1; typed <= query.size(); ++typed) {
      std::string needle = lower_text(std::string_view(query).substr(0, typed));
      std::size_t hits = 0;
      for (const lp::CatalogEntry* frame : catalog.frames) {
        for (const lp::CatalogEntry* node : lp::body_of<lp::FrameBody>(*frame)->nodes) {
          if (hits == kShownHits) break;
          if (lower_text(lp::entry_title(*node)).find(needle) != std::string::npos ||
              lower_text(node->name.view()).find(needle) != std::string::npos)
            ++hits;
        }
      }
      benchmark::DoNotOptimize(hits);
    }
  }
  state.counters["s_per_keystroke"] = benchmark::Counter(
      static_cast<double>(query.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(query);
}
BENCHMARK(BM_PlainScanKeystroke)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
