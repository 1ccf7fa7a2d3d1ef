// Any bytes as the profile of a page: a scale record as lpdb.dat holds it,
// the character cell, and line and arrow records as a page file gives them.
// Layout, conversions, the occupancy map and a step placement must answer
// without a crash, a hang or an out-of-range write, whatever the values.
//
// Input: 248 bytes of ProfileScaleRecord (zero-padded when shorter), two
// bytes of cell width and height, then 13-byte records: list, x1, y1, x2,
// y2 (16-bit), step time (16-bit) and altitude (16-bit).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "lpdb/byte_codec.h"
#include "lpdb/database_lock.h"
#include "lpdb/lpdb_codec.h"
#include "lpdb/lpdb_records.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/line_records.h"
#include "profile/map_builder.h"
#include "profile/profile_conversions.h"
#include "profile/profile_lookup.h"
#include "profile/profile_model.h"
#include "profile/profile_view.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"

namespace {

constexpr std::size_t kRecord = 13;

void add_step(lp::Workspace& ws, std::int16_t phase, std::int16_t time) {
  auto box = lp::new_text_box();
  box->kind = lp::object_kind::kExercise;
  box->col = 10;
  box->row = 40;
  box->left = lp::new_text_area(1);
  box->left->width = 2;
  box->width = 2;
  box->step_phase = phase;
  box->step_time = time;
  box->flags = lp::box_flag::kNewArrow;
  lp::attach_exercise(*box, lp::new_exercise());
  lp::insert_step(ws, box, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> input(data, size);
  std::array<std::uint8_t, lp::kProfileScaleSize> scale_bytes{};
  std::copy_n(input.begin(), std::min(input.size(), scale_bytes.size()), scale_bytes.begin());
  input = input.subspan(std::min(input.size(), scale_bytes.size()));

  lp::RecordingUiPort ui;
  lp::test::FreeLocker locker;
  lp::Workspace ws(lp::InitSettings{}, ui, locker);
  ws.state.flags = lp::editor_flag::kProfilePage;
  if (input.size() >= 2) {
    ws.state.cell_width = input[0];
    ws.state.cell_height = input[1];
    input = input.subspan(2);
  }
  lp::ProfileModel& model = lp::profile_of(ws);
  lp::decode(scale_bytes, model.scale);
  lp::setup_profile_view(ws, lp::default_profile_window(ws.settings));

  std::int16_t time = 0;
  for (; input.size() >= kRecord; input = input.subspan(kRecord)) {
    lp::LINE_STRUCT record;
    record.list = static_cast<std::int16_t>(input[0] % 3);
    record.x1 = lp::get_i16(input, 1);
    record.y1 = lp::get_i16(input, 3);
    record.x2 = lp::get_i16(input, 5);
    record.y2 = lp::get_i16(input, 7);
    time = lp::get_i16(input, 9);
    record.altitude_end = lp::get_i16(input, 11);
    record.phase = static_cast<std::int16_t>(101 + model.lines.size());
    lp::append_line_record(model, record);
    lp::time_to_x(model.layout, 60.0 * time);
    lp::y_to_altitude(model.layout, record.y1);
    lp::altitude_to_y(model.layout, record.altitude_end);
  }
  lp::finish_arrowheads(model.arrows);
  lp::rebuild_occupancy_map(ws);
  if (!model.lines.empty()) {
    const lp::LINE_STRUCT& first = model.lines.front();
    lp::altitude_at_x(model.layout, first, first.x1);
    add_step(ws, first.phase, time);
    lp::TEXTBOX* box = ws.page().context.current_box;
    if (box) model.place_step(ws, *box);
  }
  return 0;
}
