// The source reader on a full text page (40 x 64, 30 steps of three sets)
// and a profile page of 20 phases: from bytes in memory, and from the file.
// Target: under one millisecond per page. The reference is the bare reading
// of the same text page's bytes line by line (std::getline over a stream);
// reading the page should cost a small multiple of it. Run with
// --benchmark_enable_random_interleaving=true on a busy machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "page_generator.h"
#include "source/page_source_info.h"
#include "source/pgsread.h"
#include "source/source_writer.h"

namespace lp::bench {
namespace {

InitSettings bench_settings(bool profile) {
  InitSettings settings;
  if (profile) {
    settings.profile_mode = 1;
    settings.PROF_ATTRIB.TIME_BAR = true;
  }
  return settings;
}

// The workspace with its page built and the page's file bytes.
struct SourcePage {
  explicit SourcePage(bool profile) : space(bench_settings(profile)) {
    if (profile) {
      build_profile_page(space.ws, 20);
    } else {
      build_full_text_page(space.ws);
    }
    PageSourceInfo info;
    SourceWriteRequest request;
    request.lesson = 1;
    std::ostringstream out;
    generate_page_source(space.ws, info, request, out);
    bytes = out.str();
  }
  BenchWorkspace space;
  std::string bytes;
};

void read_from_memory(::benchmark::State& state, bool profile) {
  SourcePage source(profile);
  PageSourceInfo info;
  PopupTable popups;
  for (auto _ : state) {
    int status = read_page_source_bytes(source.space.ws, source.bytes, "page0001.src",
                                        source.space.ws.page(), info, popups);
    ::benchmark::DoNotOptimize(status);
  }
  state.counters["bytes"] = static_cast<double>(source.bytes.size());
}

void BM_ReferenceTextPageLines(::benchmark::State& state) {
  SourcePage source(false);
  for (auto _ : state) {
    std::istringstream in(source.bytes);
    std::string line;
    std::size_t lines = 0;
    while (std::getline(in, line)) lines += line.size();
    ::benchmark::DoNotOptimize(lines);
  }
  state.counters["bytes"] = static_cast<double>(source.bytes.size());
}

void read_from_file(::benchmark::State& state, bool profile) {
  SourcePage source(profile);
  std::filesystem::path path = std::filesystem::temp_directory_path() / "lp_reader_bench.src";
  std::ofstream(path, std::ios::binary) << source.bytes;
  PageSourceInfo info;
  PopupTable popups;
  for (auto _ : state) {
    int status = read_page_source(source.space.ws, path, source.space.ws.page(), info, popups);
    ::benchmark::DoNotOptimize(status);
  }
  std::filesystem::remove(path);
}

void BM_ReadTextPage(::benchmark::State& state) {
  read_from_memory(state, false);
}
void BM_ReadProfilePage(::benchmark::State& state) {
  read_from_memory(state, true);
}
void BM_ReadTextPageFile(::benchmark::State& state) {
  read_from_file(state, false);
}
void BM_ReadProfilePageFile(::benchmark::State& state) {
  read_from_file(state, true);
}

BENCHMARK(BM_ReferenceTextPageLines)->Unit(::benchmark::kMicrosecond);
BENCHMARK(BM_ReadTextPage)->Unit(::benchmark::kMicrosecond);
BENCHMARK(BM_ReadProfilePage)->Unit(::benchmark::kMicrosecond);
BENCHMARK(BM_ReadTextPageFile)->Unit(::benchmark::kMicrosecond);
BENCHMARK(BM_ReadProfilePageFile)->Unit(::benchmark::kMicrosecond);

}  // namespace
}  // namespace lp::bench

BENCHMARK_MAIN();
