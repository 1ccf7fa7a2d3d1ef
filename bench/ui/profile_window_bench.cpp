// The profile screen's graph on the offscreen platform, on a profile page
// of 200 segments, 50 arrows and 40 steps: the whole graph redrawn into an
// image, beside filling the same image; and a rubber-band update while a
// line is drawn (the band's old and new places redrawn), beside filling
// the same rectangles. Each timed benchmark reports its median and 99.9th
// percentile (median_us, p999_us).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "flows/profile_drawing.h"
#include "lpdb/lpdb_open.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/profile_arrows.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "quiet_workspace.h"
#include "ui/page/page_palette.h"
#include "ui/profile/profile_graph.h"
#include "ui/profile/profile_window.h"

namespace lp {
namespace {

using bench::NoLocker;
using bench::QuietUiPort;

// Each run is timed singly on the steady clock and goes two ways: to the benchmark library as the
// iteration's time, and into us_ for the percentiles. Call report once, after the loop.
class Times {
 public:
  template <class F>
  void time(benchmark::State& state, F&& run) {
    auto start = std::chrono::steady_clock::now();
    run();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Counts only for benchmarks registered with UseManualTime; what the loop does outside time()
    // then stays out of the result.
    state.SetIterationTime(took.count());
    us_.push_back(took.count() * 1e6);
  }
  void report(benchmark::State& state) {
    // With no runs, size() - 1 in percentile would wrap round and the index would point into an
    // empty vector.
    if (us_.empty()) return;
    state.counters["median_us"] = percentile(0.5);
    state.counters["p999_us"] = percentile(0.999);
  }

 private:
  std::vector<double> us_;
  double percentile(double share) {
    std::sort(us_.begin(), us_.end());
    // The index is cut down to a whole number: 300 runs give 150 for the median and 299, the
    // slowest run, for 0.999; 2000 runs give 1998, the second slowest. The min keeps a share of
    // 1.0 inside the vector.
    auto at = static_cast<std::size_t>(share * static_cast<double>(us_.size()));
    return us_[std::min(us_.size() - 1, at)];
  }
};

// Nine hours in steps of 10 minutes with grid lines; 200 segments climbing
// and descending in turn, 50 arrows of three points and 40 steps.
struct BusyProfile {
  BusyProfile() : ws(InitSettings{}, ui, locker) {
    ws.state.flags = editor_flag::kProfilePage;
    ws.state.cell_width = 8;
    ws.state.cell_height = 16;
    metrics.cell = {8, 16, 16, 8};
    metrics.pageFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
    metrics.pageFont.setPixelSize(13);
    palette = ui::PagePalette::make(ws.settings, QPalette());
    // A reference, so the scale is set in the workspace's own model, before the window is made and
    // laid out.
    ProfileModel& model = profile_of(ws);
    model.scale = default_profile_scale();
    model.scale.time_span = 540;
    model.scale.flags = 1;
    window = std::make_unique<ui::ProfileWindow>(ws, metrics, palette);
    window->resize(900, 860);
    window->show();
    window->relayout();
    addSegments();
    addArrowsAndSteps();
    QApplication::processEvents();
  }

  // Each segment starts where the one before ended: the first runs from (0, 500) to (15, 200), the
  // second from (15, 200) to (30, 500), and the last ends at x = 3000.
  void addSegments() {
    for (int i = 0; i < 200; ++i) {
      NewSegment s;
      s.x1 = i * 15;
      s.x2 = i * 15 + 15;
      s.y1 = i % 2 ? 200 : 500;
      s.y2 = i % 2 ? 500 : 200;
      add_phase_segment(ws, s);
    }
  }
  void addArrowsAndSteps() {
    for (int i = 0; i < 40; ++i) {
      auto box = new_text_box();
      box->kind = object_kind::kExercise;
      // Four steps to a row, ten rows: columns 8, 26, 44 and 62, rows 4 to 40. Boxes 10 wide at a
      // distance of 18 leave 8 columns free between them.
      box->col = static_cast<std::int16_t>(8 + (i % 4) * 18);
      box->row = static_cast<std::int16_t>(4 + (i / 4) * 4);
      box->left = new_text_area(1);
      box->left->width = 2;
      box->right = new_text_area(0);
      box->right->width = 7;
      box->width = 10;
      attach_exercise(*box, new_exercise());
      insert_step(ws, box, nullptr);
    }
    for (int i = 0; i < 50; ++i) {
      add_arrow(ws, {{20 + i * 12, 40}, {20 + i * 12, 120}, {30 + i * 12, 190}}, nullptr, true);
    }
  }
  // Checks that the page really holds the load to be measured, since the results of the adding
  // calls are not looked at. The 50 add_arrow calls must leave 100 entries in the model, two for
  // each arrow of three points.
  bool busy() {
    ProfileModel& model = profile_of(ws);
    int steps = 0;
    for (const TEXTBOX& box : boxes_of(ws.page())) steps += box.kind == object_kind::kExercise;
    return model.lines.size() == 200 && model.arrows.size() == 100 && steps == 40;
  }

  // The workspace is constructed with ui and locker, so both are declared before it; the window
  // comes last and is destroyed first, while the workspace still exists.
  QuietUiPort ui;
  NoLocker locker;
  Workspace ws;
  ui::DisplayMetrics metrics;
  ui::PagePalette palette;
  std::unique_ptr<ui::ProfileWindow> window;
};

void BM_RedrawWholeProfile(benchmark::State& state) {
  BusyProfile page;
  if (!page.busy()) return state.SkipWithError("the profile was not filled");
  ui::ProfileGraph* graph = page.window->graph();
  // Made once, outside the timing, so that no run pays for allocating the image.
  QImage image(graph->size(), QImage::Format_RGB32);
  Times times;
  for (auto _ : state) times.time(state, [&] { graph->render(&image); });
  times.report(state);
}
BENCHMARK(BM_RedrawWholeProfile)->UseManualTime()->Iterations(300);

// Reference: filling the same image.
void BM_FillProfileImage(benchmark::State& state) {
  // Needs no busy() check: only the size of the graph matters here.
  BusyProfile page;
  QImage image(page.window->graph()->size(), QImage::Format_RGB32);
  Times times;
  for (auto _ : state) times.time(state, [&] { image.fill(Qt::darkBlue); });
  times.report(state);
}
BENCHMARK(BM_FillProfileImage)->UseManualTime()->Iterations(300);

// The band from a point of the line to the pointer, which moves a few
// pixels each time: its old and new rectangles are redrawn.
QRegion band_region(const Workspace& ws, const ProfileDrawing& drawing) {
  QRect r;
  for (PixelPoint p : rubber_band(ws, drawing)) r |= QRect(p.x, p.y, 1, 1);
  // Four pixels of margin on each side leave room for what is painted around the points: a single
  // point at (100, 50) becomes the 9 x 9 rectangle from (96, 46) to (104, 54).
  return QRegion(r.adjusted(-4, -4, 4, 4));
}

void BM_RubberBandUpdate(benchmark::State& state) {
  BusyProfile page;
  if (!page.busy()) return state.SkipWithError("the profile was not filled");
  ui::ProfileGraph* graph = page.window->graph();
  ProfileDrawing drawing;
  graph->setDrawing(&drawing);
  ChangeReport report;
  // Line mode has to be on before the click, which then sets the point the band starts from.
  toggle_drawing_mode(page.ws, drawing, DrawingMode::Line, report);
  drawing_click(page.ws, drawing, {300, 400}, false, report);
  QImage image(graph->size(), QImage::Format_RGB32);
  int step = 0;
  Times times;
  for (auto _ : state) {
    times.time(state, [&] {
      // The old place must be taken before drawing_moved changes the drawing; the new one is added
      // after it.
      QRegion dirty = band_region(page.ws, drawing);
      // The pointer stays within x 360 to 399 and y 300 to 329, and its path repeats every 120
      // steps.
      drawing_moved(page.ws, drawing, {360 + step % 40, 300 + step % 30});
      dirty += band_region(page.ws, drawing);
      // render puts the region's top left corner at the given offset, so passing that same corner
      // keeps the band at its own coordinates in the image.
      graph->render(&image, dirty.boundingRect().topLeft(), dirty);
    });
    ++step;
  }
  times.report(state);
}
BENCHMARK(BM_RubberBandUpdate)->UseManualTime()->Iterations(2000);

// Reference: filling the band's rectangles in the same image.
void BM_FillBandRectangles(benchmark::State& state) {
  BusyProfile page;
  ProfileDrawing drawing;
  ChangeReport report;
  toggle_drawing_mode(page.ws, drawing, DrawingMode::Line, report);
  drawing_click(page.ws, drawing, {300, 400}, false, report);
  QImage image(page.window->graph()->size(), QImage::Format_RGB32);
  int step = 0;
  Times times;
  for (auto _ : state) {
    // Finding the regions and moving the pointer are timed here too, with the same positions as in
    // BM_RubberBandUpdate, so the two differ only in the painting.
    times.time(state, [&] {
      QRegion dirty = band_region(page.ws, drawing);
      drawing_moved(page.ws, drawing, {360 + step % 40, 300 + step % 30});
      dirty += band_region(page.ws, drawing);
      QPainter p(&image);
      // The rectangles of a QRegion do not overlap, so pixels shared by the old and new places are
      // filled once.
      for (const QRect& r : dirty) p.fillRect(r, Qt::darkBlue);
    });
    ++step;
  }
  times.report(state);
}
BENCHMARK(BM_FillBandRectangles)->UseManualTime()->Iterations(2000);

}  // namespace
}  // namespace lp

int main(int argc, char** argv) {
  // Must come before the QApplication, which chooses its platform when constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // QApplication has already taken its own options out of argc and argv; the benchmark library
  // gets the rest.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
