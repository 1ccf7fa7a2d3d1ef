// The source writer on a full text page and a profile page: generating the
// file in memory, and writing it through write_page_source with its backup
// and rename. Target: under one millisecond per page. The reference is the
// bare output of the same text page: its lines, already made, put into a
// stream with their line ends; generating the page should cost a small
// multiple of it. Run with --benchmark_enable_random_interleaving=true on a
// busy machine so that both see the same load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "page_generator.h"
#include "source/page_source_info.h"
#include "source/source_writer.h"

namespace lp::bench {
namespace {

InitSettings bench_settings(bool profile) {
  InitSettings settings;
  if (profile) {
    settings.profile_mode = 1;
    settings.PROF_ATTRIB.TIME_BAR = true;
  }
  settings.SRCPATH = (std::filesystem::temp_directory_path() / "lp_source_bench").string() + "/";
  std::filesystem::create_directories(settings.SRCPATH);
  return settings;
}

void generate_into_memory(::benchmark::State& state, bool profile) {
  BenchWorkspace space(bench_settings(profile));
  if (profile) {
    build_profile_page(space.ws, 20);
  } else {
    build_full_text_page(space.ws);
  }
  PageSourceInfo info;
  SourceWriteRequest request;
  request.lesson = 1;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    generate_page_source(space.ws, info, request, out);
    bytes = out.str().size();
    ::benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The lines of the generated text page, each put into a stream as the
// writer's line output does.
void BM_ReferenceTextPageLines(::benchmark::State& state) {
  BenchWorkspace space(bench_settings(false));
  build_full_text_page(space.ws);
  PageSourceInfo info;
  SourceWriteRequest request;
  request.lesson = 1;
  std::ostringstream generated;
  generate_page_source(space.ws, info, request, generated);
  std::string text = generated.str();
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    std::string buffer;
    for (const std::string& line : lines) {
      buffer.append(line);
      buffer.append("\r\n");
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    bytes = out.str().size();
    ::benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void write_file(::benchmark::State& state, bool profile) {
  BenchWorkspace space(bench_settings(profile));
  if (profile) {
    build_profile_page(space.ws, 20);
  } else {
    build_full_text_page(space.ws);
  }
  PageSourceInfo info;
  SourceWriteRequest request;
  request.file_page = profile ? 2 : 1;
  request.checkpoint = true;
  for (auto _ : state) {
    ::benchmark::DoNotOptimize(write_page_source(space.ws, info, request));
  }
}

void BM_GenerateTextPage(::benchmark::State& state) {
  generate_into_memory(state, false);
}
void BM_GenerateProfilePage(::benchmark::State& state) {
  generate_into_memory(state, true);
}
void BM_WriteTextPageFile(::benchmark::State& state) {
  write_file(state, false);
}
void BM_WriteProfilePageFile(::benchmark::State& state) {
  write_file(state, true);
}

BENCHMARK(BM_ReferenceTextPageLines)->Unit(::benchmark::kMicrosecond);
BENCHMARK(BM_GenerateTextPage)->Unit(::benchmark::kMicrosecond);
BENCHMARK(BM_GenerateProfilePage)->Unit(::benchmark::kMicrosecond);
BENCHMARK(BM_WriteTextPageFile)->Unit(::benchmark::kMicrosecond);
BENCHMARK(BM_WriteProfilePageFile)->Unit(::benchmark::kMicrosecond);

}  // namespace
}  // namespace lp::bench

BENCHMARK_MAIN();
