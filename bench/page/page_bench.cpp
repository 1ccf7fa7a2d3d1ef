// Keystrokes through the dispatcher and the life of a large page. Each
// keystroke benchmark also times every dispatch on its own and reports the
// 99th and 99.9th percentile and the slowest one seen (p99_us, p999_us,
// max_us), since the target bounds every single keystroke, not the
// average; on a shared machine the maximum also catches the scheduler.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "lpdb/database_lock.h"
#include "page/dispatch.h"
#include "page/page_record.h"
#include "page/text_edit.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "quiet_workspace.h"
#include "shell/recording_ui_port.h"

namespace lp {
namespace {

using bench::NoLocker;
using bench::QuietUiPort;

struct Session {
  explicit Session(InitSettings settings) : ws(std::move(settings), ui, locker) {}
  QuietUiPort ui;
  NoLocker locker;
  Workspace ws;
  ChangeReport report;

  StatusWord key(int character) {
    return dispatch(ws, action::kInsert, object_kind::kText, static_cast<std::int16_t>(character),
                    &report);
  }
  StatusWord click(int column, int row) {
    report.x = static_cast<std::int16_t>(column);
    report.y = static_cast<std::int16_t>(row);
    return dispatch(ws, action::kMove, object_kind::kText, 0, &report);
  }
};

// Counts keystroke times in 50 ns buckets up to 200 us (one more bucket
// for anything slower), so that timing allocates nothing.
class KeystrokeTimes {
 public:
  template <class F>
  void time(F&& keystroke) {
    auto start = std::chrono::steady_clock::now();
    keystroke();
    auto took = std::chrono::steady_clock::now() - start;
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(took).count();
    ++buckets_[std::min<std::size_t>(static_cast<std::size_t>(ns / kBucketNs), kBuckets)];
    slowest_ = std::max(slowest_, took);
    ++count_;
  }
  void report(benchmark::State& state) const {
    state.counters["p99_us"] = percentile(0.99);
    state.counters["p999_us"] = percentile(0.999);
    state.counters["max_us"] = std::chrono::duration<double, std::micro>(slowest_).count();
    state.counters["over_50us"] = static_cast<double>(count_over(50'000));
  }

 private:
  static constexpr std::int64_t kBucketNs = 50;
  static constexpr std::size_t kBuckets = 4000;

  // Upper edge of the bucket that holds the share, in microseconds.
  double percentile(double share) const {
    auto wanted = static_cast<std::uint64_t>(share * static_cast<double>(count_));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i <= kBuckets; ++i) {
      seen += buckets_[i];
      if (seen > wanted) return static_cast<double>((i + 1) * kBucketNs) / 1000.0;
    }
    return static_cast<double>(kBuckets * kBucketNs) / 1000.0;
  }

  std::uint64_t count_over(std::int64_t ns) const {
    std::uint64_t over = 0;
    for (auto i = static_cast<std::size_t>(ns / kBucketNs); i <= kBuckets; ++i) over += buckets_[i];
    return over;
  }

  std::array<std::uint64_t, kBuckets + 1> buckets_{};
  std::chrono::steady_clock::duration slowest_{};
  std::uint64_t count_ = 0;
};

constexpr int kCharacters = 10000;
constexpr int kLineLength = 50;

// 10,000 characters typed on 40 x 55 pages: 50 per row, a click to the next
// row, a fresh page after 40 rows.
void BM_TypeCharacters(benchmark::State& state) {
  KeystrokeTimes slowest;
  for (auto _ : state) {
    Session session{InitSettings{}};
    int row = 0;
    for (int typed = 0; typed < kCharacters; ++typed) {
      if (typed % kLineLength == 0) {
        if (row == session.ws.settings.ROW) {
          release_page(session.ws);
          row = 0;
        }
        session.click(0, row++);
      }
      char c = static_cast<char>('a' + typed % 26);
      slowest.time([&] { benchmark::DoNotOptimize(session.key(c)); });
    }
  }
  state.SetItemsProcessed(state.iterations() * kCharacters);
  slowest.report(state);
}
BENCHMARK(BM_TypeCharacters)->Unit(benchmark::kMillisecond);

// 40 full rows of 50 characters on a page of 41 rows. Each round: Enter in
// the middle of the first row (the 39 boxes below move down), Backspace at
// the start of the new line (the halves join), then on the empty grid
// beside them Backspace (the boxes move back up) and Enter (down again) and
// Backspace (up): every timed key but the join moves every box below.
void BM_EnterBackspaceFullPage(benchmark::State& state) {
  InitSettings settings;
  settings.ROW = 41;
  Session session{settings};
  for (int row = 0; row < 40; ++row) {
    session.click(0, row);
    for (int i = 0; i < kLineLength; ++i) session.key('x');
  }
  KeystrokeTimes slowest;
  int keys = 0;
  for (auto _ : state) {
    session.click(25, 0);
    slowest.time([&] { session.key(key::kEnter); });
    slowest.time([&] { session.key(key::kBackspace); });
    session.click(53, 1);
    slowest.time([&] { session.key(key::kBackspace); });
    slowest.time([&] { session.key(key::kEnter); });
    slowest.time([&] { session.key(key::kBackspace); });
    keys += 5;
  }
  if (session.ws.page().context.boxes->next->row != 1) state.SkipWithError("rows drifted");
  state.SetItemsProcessed(keys);
  slowest.report(state);
}
BENCHMARK(BM_EnterBackspaceFullPage);

constexpr int kSteps = 500;
constexpr int kSelectionsPerStep = 13;
constexpr int kRecordsPerStep = 1 + 2 + 2 + 1 + 1 + kSelectionsPerStep;

// A text page of 10,000 records: 500 one-row steps, each a box with two
// areas of one line, its EXERCISE, a TRIGGER and 13 SELECTIONs, inserted in
// page order as the source reader does; then the whole page released.
void BM_BuildReleasePage(benchmark::State& state) {
  InitSettings settings;
  settings.ROW = 750;
  Session session{settings};
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i) {
      auto box = new_text_box();
      box->kind = object_kind::kExercise;
      box->col = 2;
      box->row = static_cast<std::int16_t>(i);
      box->left = make_text_area({"12"});
      box->right = make_text_area({"step text"});
      box->width = 13;
      EXERCISE& step = attach_exercise(*box, new_exercise());
      step.slots[0] = new_trigger();
      std::unique_ptr<SELECTION>* tail = &step.slots[0]->selections;
      for (int k = 0; k < kSelectionsPerStep; ++k) {
        *tail = new_selection();
        tail = &(*tail)->next;
      }
      insert_box(session.ws, std::move(box), nullptr);
    }
    release_page(session.ws);
  }
  state.SetItemsProcessed(state.iterations() * kSteps * kRecordsPerStep);
}
BENCHMARK(BM_BuildReleasePage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lp

BENCHMARK_MAIN();
