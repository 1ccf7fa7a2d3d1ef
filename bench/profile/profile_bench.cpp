// Placing steps around a profile: the whole of 100 placements, and the one
// placement a user waits for on a page that already holds 100 steps; a
// changed grid rescaling such a page.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "lpdb/database_lock.h"
#include "lpdb/lpdb_open.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/map_builder.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "profile/profile_rescale.h"
#include "profile/profile_view.h"
#include "quiet_workspace.h"
#include "shell/recording_ui_port.h"

namespace lp {
namespace {

using bench::NoLocker;
// kSteps has to be a multiple of kPhases: the constructor adds kSteps / kPhases steps to each
// phase, and a remainder would leave fewer steps than the counters report.
constexpr int kSteps = 100;
constexpr int kPhases = 10;

// A flight of ten phases of 12 minutes, climbing and cruising in turn, on
// the default scale and area with the 12 x 19 cell; ten steps in each.
struct BusyProfile {
  // ui and locker are declared before ws because members are built in this order and ws is
  // constructed from both.
  RecordingUiPort ui;
  NoLocker locker;
  Workspace ws{InitSettings{}, ui, locker};
  ProfileModel* model = nullptr;
  // Borrowed pointers in order of insertion; the owning pointers went to insert_step, so these are
  // good only while the page keeps its boxes.
  std::vector<TEXTBOX*> steps;

  BusyProfile() {
    ws.state.flags = editor_flag::kProfilePage;
    ws.state.cell_width = 12;
    ws.state.cell_height = 19;
    model = &profile_of(ws);
    model->scale = default_profile_scale();
    setup_profile_view(ws, default_profile_window(ws.settings));
    double altitude = 0;
    // Even phases climb 3000 and odd ones hold the altitude reached, so each starts where the last
    // ended: 0 to 3000, level at 3000, 3000 to 6000, and 15000 after the fifth climb.
    for (int i = 0; i < kPhases; ++i) {
      bool climb = i % 2 == 0;
      double next = climb ? altitude + 3000 : altitude;
      define_phase(ws, climb ? phase_class::kClimb : phase_class::kCruise, 12 * i, 12, altitude,
                   next);
      altitude = next;
    }
    // Runs on across the phases, so the starting cells in add_step do not begin anew with each
    // phase.
    int index = 0;
    for (const LINE_STRUCT& phase : model->lines) {
      for (int k = 0; k < kSteps / kPhases; ++k, ++index) {
        // Steps fall on minutes 1 to 10 after the phase start: the phase starting at 24 gets 25 to
        // 34, all before the next one at 36. More than 11 steps per phase would reach into the
        // following phase.
        steps.push_back(&add_step(phase.phase, phase.time_start + 1 + k, index));
      }
    }
  }

  // Builds a step with fixed sizes and no text. The starting cell repeats every eight steps, so
  // many boxes begin on the same spot: index 13 and index 21 both start at column 61, row 47.
  TEXTBOX& add_step(std::int16_t phase, std::int32_t time, int index) {
    auto box = new_text_box();
    box->kind = object_kind::kExercise;
    box->col = static_cast<std::int16_t>(6 + (index % 8) * 11);
    box->row = static_cast<std::int16_t>(46 + index % 4);
    box->left = new_text_area(1);
    box->left->width = 2;
    box->right = new_text_area(0);
    box->right->width = 7;
    box->width = 10;
    box->step_phase = phase;
    box->step_time = static_cast<std::int16_t>(time);
    box->flags = box_flag::kNewArrow;
    attach_exercise(*box, new_exercise());
    // Taken before insert_step, which is handed the owning pointer itself and may empty it.
    TEXTBOX* raw = box.get();
    insert_step(ws, box, nullptr);
    return *raw;
  }
};

// Every iteration needs a new page, since placing changes the steps and the map; building and
// destroying it are kept off the clock.
void BM_Place100Steps(benchmark::State& state) {
  int failures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto page = std::make_unique<BusyProfile>();
    state.ResumeTiming();
    for (TEXTBOX* step : page->steps) {
      // Failures are counted, not fatal, and reported below as the mean per iteration.
      failures += page->model->place_step(page->ws, *step) != kOk;
    }
    state.PauseTiming();
    page.reset();
    state.ResumeTiming();
  }
  // Reported as a rate: 100 placements times the iterations, divided by the time.
  state.counters["placements"] = benchmark::Counter(static_cast<double>(kSteps),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  state.counters["failed"] = failures / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Place100Steps)->Unit(benchmark::kMillisecond);

void BM_PlaceOneStepAmong100(benchmark::State& state) {
  BusyProfile page;
  // Places all 100 steps before timing, so each timed call moves one step among 99 others already
  // in place.
  for (TEXTBOX* step : page.steps) page.model->place_step(page.ws, *step);
  std::size_t next = 0;
  for (auto _ : state) {
    TEXTBOX& step = *page.steps[next];
    // add_step set this flag before the first placement; setting it again gives every timed call
    // the same starting condition.
    step.flags |= box_flag::kNewArrow;
    benchmark::DoNotOptimize(page.model->place_step(page.ws, step));
    // Goes round all the steps, so the result is not tied to one position on the page.
    next = (next + 1) % page.steps.size();
  }
}
BENCHMARK(BM_PlaceOneStepAmong100)->Unit(benchmark::kMicrosecond);

void BM_RebuildMapWith100Steps(benchmark::State& state) {
  BusyProfile page;
  for (TEXTBOX* step : page.steps) page.model->place_step(page.ws, *step);
  for (auto _ : state) {
    rebuild_occupancy_map(page.ws);
    benchmark::DoNotOptimize(page.model->map.cells.data());
  }
  // Shows how many arrows the rebuilt map had to take in, to judge the time by.
  state.counters["arrow_segments"] = static_cast<double>(page.model->arrows.size());
}
BENCHMARK(BM_RebuildMapWith100Steps)->Unit(benchmark::kMicrosecond);

// A changed grid on a page with 100 placed steps and their arrows: the
// page goes to a scale of twice the time and back, each time rescaled.
void BM_RescaleGridWith100Steps(benchmark::State& state) {
  BusyProfile page;
  for (TEXTBOX* step : page.steps) page.model->place_step(page.ws, *step);
  ProfileScaleRecord normal = page.model->scale;
  // Only the time span and step differ; both doubled values must still fit 16 bits.
  ProfileScaleRecord longer = normal;
  longer.time_span = static_cast<std::int16_t>(2 * normal.time_span);
  longer.time_step = static_cast<std::int16_t>(2 * normal.time_step);
  bool flip = false;
  for (auto _ : state) {
    // The first round goes to the longer scale and the next one back, so no iteration is asked for
    // the scale it already has.
    rescale_profile(page.ws, flip ? normal : longer);
    flip = !flip;
    benchmark::DoNotOptimize(page.model->map.cells.data());
  }
}
BENCHMARK(BM_RescaleGridWith100Steps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lp

BENCHMARK_MAIN();
