// The page edit window on the offscreen platform, on a full 40 x 64 page
// with 30 steps: a key press through the page flow up to the pixels the
// report asks to repaint (the window's whole reaction), beside the full
// grab of the grid that every key press used to cost; and undo of one
// change beside one key through the dispatcher alone. Each timed benchmark
// reports its median and 99.9th percentile on the wall clock (median_us,
// p999_us) and on the thread's CPU clock (cpu_median_us, cpu_p999_us).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <vector>

#include "flows/page_edit_keys.h"
#include "flows/page_undo.h"
#include "lpdb/database_lock.h"
#include "page/dispatch.h"
#include "page/text_edit.h"
#include "page/workspace.h"
#include "quiet_workspace.h"
#include "shell/startup_flags.h"
#include "source/page_source_info.h"
#include "ui/page/page_grid.h"
#include "ui/page/page_palette.h"
#include "ui/page/page_screen.h"
#include "ui/qt_bench.h"

namespace lp {
namespace {

using bench::NoLocker;
using bench::QuietUiPort;
using bench::Times;

// The page window showing the whole page: 30 one-row steps with a line of
// text each down the page, and ten text rows below them.
struct FullPage {
  FullPage() : ws(InitSettings{}, ui, locker) {
    metrics.cell = {8, 16, 16, 8};
    metrics.pageFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
    metrics.pageFont.setPixelSize(14);
    palette = ui::PagePalette::make(ws.settings, QPalette());
    window = std::make_unique<ui::PageWindow>(ws, metrics, palette);
    window->resize(64 * 8 + window->scrollBar()->sizeHint().width(), 40 * 16);
    window->show();
    window->relayout();
    for (int row = 0; row < 30; ++row) {
      at(0, row);
      dispatch(ws, action::kCreate, object_kind::kExercise, 14, &report);
      dispatch(ws, action::kModify, object_kind::kExercise, 0, &report);
      ws.step_text = "Set the altimeter and report the level";
      dispatch(ws, action::kUpdate, object_kind::kExercise, 0, &report);
    }
    for (int row = 30; row < 40; ++row)
      type(2, row, "Text row of the briefing below the steps, long");
    QApplication::processEvents();
  }

  // 30 steps and 10 text rows: the page is as full as the benchmark says.
  bool full() const {
    int boxes = 0;
    for (const TEXTBOX& box : boxes_of(ws.page())) {
      (void)box;
      ++boxes;
    }
    return boxes == 40;
  }

  void at(int column, int row) {
    ws.page().context.current_box = nullptr;
    ws.page().view.cursor_x = static_cast<std::int16_t>(column);
    ws.page().view.cursor_y = static_cast<std::int16_t>(row);
  }
  void type(int column, int row, const char* text) {
    click_on_page(ws, column, row, report);
    for (const char* c = text; *c; ++c) type_on_page(ws, *c, report);
  }
  // What the window does with a request's report, up to the pixels.
  void repaint() {
    window->grid()->repaintChanges(report, ws.redraw);
    QApplication::processEvents();
  }

  QuietUiPort ui;
  NoLocker locker;
  Workspace ws;
  ChangeReport report;
  ui::DisplayMetrics metrics;
  ui::PagePalette palette;
  std::unique_ptr<ui::PageWindow> window;
};

// Typeover in the middle of a text row: one character replaced,
// and the cursor put back untimed.
void BM_KeyToRepaintedPixels(benchmark::State& state) {
  FullPage page;
  if (!page.full()) return state.SkipWithError("the page was not filled");
  set_editor_flag(page.ws.state.flags, editor_flag::kTypeover, true);
  click_on_page(page.ws, 20, 35, page.report);
  page.repaint();
  Times times;
  char c = 'A';
  for (auto _ : state) {
    times.time(state, [&] {
      type_on_page(page.ws, c, page.report);
      page.repaint();
    });
    c = c == 'Z' ? 'A' : static_cast<char>(c + 1);
    move_on_page(page.ws, key::kLeft, page.report);
    page.repaint();
  }
  times.report(state);
}
BENCHMARK(BM_KeyToRepaintedPixels)->UseManualTime()->Iterations(5000);

// Reference: the full grab of the grid the page screen used to make.
void BM_FullGridGrab(benchmark::State& state) {
  FullPage page;
  if (!page.full()) return state.SkipWithError("the page was not filled");
  Times times;
  for (auto _ : state) {
    times.time(state, [&] { benchmark::DoNotOptimize(page.window->grid()->grab()); });
  }
  times.report(state);
}
BENCHMARK(BM_FullGridGrab)->UseManualTime()->Iterations(500);

// Undo of one typed character on the full page (the page as a whole
// restored); the snapshot and the key are made untimed.
void BM_UndoOneStep(benchmark::State& state) {
  FullPage page;
  if (!page.full()) return state.SkipWithError("the page was not filled");
  PageSourceInfo info;
  PageUndoHistory history;
  click_on_page(page.ws, 20, 35, page.report);
  Times times;
  for (auto _ : state) {
    history.before_change(page.ws, info);
    type_on_page(page.ws, 'X', page.report);
    times.time(state, [&] { history.undo(page.ws, info); });
    click_on_page(page.ws, 20, 35, page.report);
  }
  times.report(state);
}
BENCHMARK(BM_UndoOneStep)->UseManualTime()->Iterations(2000);

// Reference: one typed character through the dispatcher alone.
void BM_OneKeyDispatch(benchmark::State& state) {
  FullPage page;
  if (!page.full()) return state.SkipWithError("the page was not filled");
  set_editor_flag(page.ws.state.flags, editor_flag::kTypeover, true);
  click_on_page(page.ws, 20, 35, page.report);
  Times times;
  for (auto _ : state) {
    times.time(state, [&] { type_on_page(page.ws, 'Q', page.report); });
    move_on_page(page.ws, key::kLeft, page.report);
  }
  times.report(state);
}
BENCHMARK(BM_OneKeyDispatch)->UseManualTime()->Iterations(5000);

}  // namespace
}  // namespace lp

int main(int argc, char** argv) {
  return lp::bench::run_qt_benchmarks(argc, argv);
}
