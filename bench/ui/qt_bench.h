#pragma once
// What the benchmarks of the windows share: the times of single runs with
// their median and 99.9th percentile, and a main on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace lp::bench {

// Times of single runs, on the wall clock and on the thread's own CPU
// clock (which a busy machine's scheduler does not stretch); the median
// and the 99.9th percentile of each at the end.
class Times {
 public:
  template <class F>
  void time(benchmark::State& state, F&& run) {
    double cpu = thread_cpu_us();
    auto start = std::chrono::steady_clock::now();
    run();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    cpu_us_.push_back(thread_cpu_us() - cpu);
    state.SetIterationTime(took.count());
    us_.push_back(took.count() * 1e6);
  }
  void report(benchmark::State& state) {
    if (us_.empty()) return;
    state.counters["median_us"] = percentile(us_, 0.5);
    state.counters["p999_us"] = percentile(us_, 0.999);
    state.counters["cpu_median_us"] = percentile(cpu_us_, 0.5);
    state.counters["cpu_p999_us"] = percentile(cpu_us_, 0.999);
  }

 private:
  std::vector<double> us_;
  std::vector<double> cpu_us_;

  static double thread_cpu_us() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
  }
  static double percentile(std::vector<double>& values, double share) {
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(share * static_cast<double>(values.size()));
    return values[std::min(values.size() - 1, at)];
  }
};

// Runs the benchmarks of the program in an offscreen QApplication.
inline int run_qt_benchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace lp::bench
