// lpdb.dat at the sizes users reach: 100 lessons of 40 pages filled and
// deleted one operation at a time, each operation journaled as the index
// screens run it; page numbers taken from a nearly full 60,000-number range;
// a rebuild of the full database.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_open.h"
#include "lpdb/page_numbers.h"
#include "lpdb/page_ops.h"
#include "lpdb/rebuild.h"
#include "platform/posix_database_locker.h"
#include "shell/recording_ui_port.h"

namespace lp {
namespace {

// These two set the limits in the settings as well as the loops, so a full database is 100 * 40 =
// 4000 pages.
constexpr int kLessons = 100;
constexpr int kPages = 40;

// One database in a fresh directory, removed again at the end.
struct Workspace {
  // The random suffix keeps separate runs out of each other's directory.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("lpdb_bench-" + std::to_string(std::random_device{}()));
  InitSettings settings;
  PosixDatabaseLocker locker;
  RecordingUiPort ui;
  LessonContext context;
  EditorFlags flags = 0;
  std::unique_ptr<Lpdb> db;

  // highest is the last lesson page number. The popup range starts at 60001, so a value above
  // 60000 would make the ranges overlap, and one above 65535 would not survive the cast.
  explicit Workspace(int highest) {
    std::filesystem::create_directories(dir / "db");
    std::filesystem::create_directories(dir / "src");
    settings.LPDBPATH = (dir / "db").string() + "/";
    settings.SRCPATH = (dir / "src").string() + "/";
    settings.MAX_LESSON = kLessons;
    settings.MAX_PAGE = kPages;
    settings.LessonRangeList.count = 1;
    settings.LessonRangeList.ranges[0] = {1, static_cast<std::uint16_t>(highest)};
    settings.PopupRangeList.count = 1;
    settings.PopupRangeList.ranges[0] = {60001, 61000};
    // Comes last because opening reads the paths, limits and ranges set above.
    open();
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  ~Workspace() {
    // The database object goes before the directory it works in is deleted.
    db.reset();
    std::filesystem::remove_all(dir);
  }

  void open() {
    db = std::make_unique<Lpdb>(locker);
    if (open_lpdb(*db, context, flags, ui, settings) != kOk) std::abort();
  }

  // Appends the pages of each lesson in order, so position equals the number of pages already
  // there. Any failed insert aborts the run, since a partly filled database would give meaningless
  // times.
  void fill() {
    for (int slot = 0; slot < kLessons; ++slot) {
      LessonEntry lesson;
      lesson.title.assign("Lesson " + std::to_string(slot + 1));
      insert_lesson(*db, context, slot, lesson);
      for (int position = 0; position < kPages; ++position) {
        // Declared inside the page loop, so it spans the three calls below and ends with each
        // page: 4000 transactions per fill. Moving it outward would measure batching instead.
        Transaction transaction(*db);
        open_lesson(*db, context, flags, slot);
        PageEntry page;
        page.title.assign("Page");
        if (insert_page(*db, context, flags, ui, position, page) != kOk) std::abort();
        update_lesson(*db, context, slot);
      }
    }
  }

  void delete_all() {
    for (int slot = 0; slot < kLessons; ++slot) {
      // One transaction covers a lesson and its history, so deleting takes 100 transactions
      // against the 4000 of filling.
      Transaction transaction(*db);
      delete_lesson(*db, context, flags, ui, slot);
      db->history().delete_history(slot);
    }
  }
};

void BM_FillAndDeleteLessons(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto ws = std::make_unique<Workspace>(60000);
    state.ResumeTiming();
    ws->fill();
    ws->delete_all();
    // Destroying the workspace removes its directory tree, which must stay off the clock just like
    // the setup.
    state.PauseTiming();
    ws.reset();
    state.ResumeTiming();
  }
  // An item is one page, both filled and deleted.
  state.SetItemsProcessed(state.iterations() * kLessons * kPages);
}
BENCHMARK(BM_FillAndDeleteLessons)->Unit(benchmark::kMillisecond)->Iterations(5);

// All 60,000 numbers taken but the last `state.range(0)`; each iteration
// takes one number and gives it back.
void BM_AllocateInNearlyFullRange(benchmark::State& state) {
  Workspace ws(60000);
  PageBitmap& bitmap = ws.db->lesson_bitmap();
  std::fill(bitmap.words.begin(), bitmap.words.end(), 0xFFFFFFFFu);
  // Clears the bits of the free numbers at the top: an argument of 64 frees 59937 to 60000, an
  // argument of 1 only 60000. A search from the bottom has to pass all the taken ones first.
  for (int n = 60000 - static_cast<int>(state.range(0)) + 1; n <= 60000; ++n) bitmap.set(n, false);
  ws.db->write_bitmap(bitmap);
  for (auto _ : state) {
    int number = allocate_page_number(*ws.db, ws.ui, ws.flags, false);
    if (number < 0) std::abort();
    // Giving the number back restores the same free count for the next iteration; without it an
    // argument of 1 would run out after one round.
    release_page_number(*ws.db, number);
  }
}
BENCHMARK(BM_AllocateInNearlyFullRange)->Arg(1)->Arg(64)->Unit(benchmark::kMicrosecond);

// The same nearly full range with the last argument true. The loop releases nothing, so it relies
// on the call leaving 60000 free.
void BM_TestOnlyInNearlyFullRange(benchmark::State& state) {
  Workspace ws(60000);
  PageBitmap& bitmap = ws.db->lesson_bitmap();
  std::fill(bitmap.words.begin(), bitmap.words.end(), 0xFFFFFFFFu);
  bitmap.set(60000, false);
  for (auto _ : state)
    benchmark::DoNotOptimize(allocate_page_number(*ws.db, ws.ui, ws.flags, true));
}
BENCHMARK(BM_TestOnlyInNearlyFullRange)->Unit(benchmark::kMicrosecond);

void BM_RebuildFullDatabase(benchmark::State& state) {
  Workspace ws(60000);
  ws.fill();
  // The database is filled once, outside the timing, and each iteration rebuilds the same 4000
  // pages.
  for (auto _ : state) {
    if (replace_lpdb(*ws.db, ws.context, ws.flags, ws.ui) != kOk) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * kLessons * kPages);
}
BENCHMARK(BM_RebuildFullDatabase)->Unit(benchmark::kMillisecond);

void BM_OpenFullDatabase(benchmark::State& state) {
  Workspace ws(60000);
  ws.fill();
  for (auto _ : state) {
    // Destroyed first, because the assignment in open() would construct the new object while the
    // old one still exists. The time therefore covers both destroying and opening.
    ws.db.reset();
    ws.open();
  }
}
BENCHMARK(BM_OpenFullDatabase)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lp

BENCHMARK_MAIN();
