/*
 * Loads a profile page's scale and its line or arrow list into the workspace's ProfileModel.
 * read_lesson_info fills the scale from lines in whatever order they come and then normally calls
 * layout_profile; read_line_block turns records into segments whose pixel positions use the
 * model's layout. The scale block therefore has to be read first for the positions to match it.
 * End of file before a closing directive is a failure, and what was read until then stays in the
 * model.
 */
#include "profile/line_records.h"
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "shell/narrow.h"
#include "source/directive_fields.h"
#include "source/line_labels.h"
#include "source/reader_context.h"
#include "source/source_fields.h"

// The profile blocks of a profile page: the graph's scale and placement,
// the profile line and the arrows.
namespace lp::pgsread {

namespace {

// The cast does not clamp: 40000 becomes -25536.
constexpr std::int16_t s16(std::int32_t value) {
  return static_cast<std::int16_t>(value);
}

void read_titles(ProfileScaleRecord& scale, std::string_view line) {
  // Both searches share `pos`, so the order of the calls matters: the first quoted text is the
  // time label, the second the altitude label. A label that is not found keeps its former value.
  std::size_t pos = line.find("!VAD:LESINFO");
  if (auto x = next_quoted(line, pos)) scale.time_label.assign(*x);
  if (auto y = next_quoted(line, pos)) scale.altitude_label.assign(*y);
}

void read_scale_line(ProfileModel& model, std::string_view line) {
  ProfileScaleRecord& scale = model.scale;
  // The first key that matches decides what the line sets, and a line with none of them is
  // ignored. Altitudes are stored without the 16-bit cast that the times go through.
  if (auto y = after(line, "!VAD:LESY")) {
    auto v = four_numbers(*y);
    scale.altitude_min = v[0];
    scale.altitude_max = v[1];
    scale.break_low = v[2];
    scale.break_high = v[3];
  } else if (auto x = after(line, "!VAD:LESX")) {
    auto v = four_numbers(*x);
    scale.time_start = s16(v[0]);
    scale.time_span = s16(v[1]);
    scale.time_step = s16(v[2]);
    scale.stored = s16(v[3]);
  } else if (auto m = after(line, "!VAD:LESM")) {
    auto v = four_numbers(*m);
    scale.altitude_step = s16(v[0]);
    scale.label_step = s16(v[1]);
    // Derived rather than read: a label step of 100 gives 1, any other gives 0.
    scale.fine_steps = scale.label_step == 100 ? 1 : 0;
    scale.flags = s16(v[2]);
    scale.kind = s16(v[3]);
  } else if (auto p = after(line, "!VAD:LESP")) {
    auto v = four_numbers(*p);
    model.layout.height = v[0];
    scale.pixels[0] = s16(v[1]);
    scale.pixels[1] = s16(v[2]);
    scale.pixels[2] = s16(v[3]);
    model.layout.band_top = v[3];
  } else if (contains(line, "YMINIMUM=")) {
    scale.normalised_start = number_at(line, "YMINIMUM=", 9);
  }
}

LINE_STRUCT segment_of(const ProfileLayout& layout, const LineRecordFields& f, bool arrow) {
  LINE_STRUCT segment;
  segment.list = arrow ? line_list::kArrow : line_list::kProfile;
  // Stored times are the record's divided by 60, but the x positions below use the undivided
  // values: 120 is stored as 2 and placed as 120.
  segment.time_start = f.values[0] / 60;
  segment.altitude_start = f.values[1];
  segment.time_end = f.values[2] / 60;
  segment.altitude_end = f.values[3];
  segment.x1 = saturate16(time_to_x(layout, f.values[0]));
  segment.y1 = saturate16(altitude_to_y(layout, f.values[1]));
  segment.x2 = saturate16(time_to_x(layout, f.values[2]));
  segment.y2 = saturate16(altitude_to_y(layout, f.values[3]));
  segment.phase = kNoPhase;
  return segment;
}

void clear_list(ProfileModel& model, bool arrows) {
  (arrows ? model.arrows : model.lines).clear();
  // These pointers may refer to segments just destroyed. They are reset whichever list is cleared,
  // so reading arrows also drops a selected profile line.
  model.selected_line = nullptr;
  model.previous_selected_line = nullptr;
  model.step_choice.segment = nullptr;
}

}  // namespace

bool read_lesson_info(Reader& reader, std::string_view line) {
  ProfileModel& model = profile_of(reader.ws);
  read_titles(model.scale, line);
  for (;;) {
    auto next = reader.next_line(kShortLine);
    if (!next) return corrupt(reader, "Expect !VAD:LESINEND");
    if (contains(next->text, "!VAD:LESINEND")) break;
    read_scale_line(model, next->text);
  }
  // Has to wait for the end of the block, when all the scale lines are in.
  if (!(reader.ws.state.flags & editor_flag::kPopupRegistryCheck)) layout_profile(reader.ws);
  return true;
}

bool read_line_block(Reader& reader, bool arrows) {
  ProfileModel& model = profile_of(reader.ws);
  clear_list(model, arrows);
  LineList& list = arrows ? model.arrows : model.lines;
  std::string_view end = arrows ? "!VAD:ARROWEND" : "!VAD:LINEND";
  std::string_view record = arrows ? "!VAD:ARROW" : "!VAD:LINES";
  LineLabeler labeler;
  for (;;) {
    auto next = reader.next_line(kShortLine);
    if (!next) return corrupt(reader, "Expect !VAD:LINEND or !VAD:ARROWEND");
    // The end is tested before the record because "!VAD:ARROWEND" also contains "!VAD:ARROW" and
    // would otherwise be parsed as an arrow.
    if (contains(next->text, end)) break;
    if (!contains(next->text, record)) continue;
    LineRecordFields f = parse_line_record(next->text);
    LINE_STRUCT& segment = list.emplace_back(segment_of(model.layout, f, arrows));
    // Arrows keep the kNoPhase that segment_of set. One labeler serves the whole block and gets
    // the times undivided.
    if (!arrows) segment.phase = static_cast<std::int16_t>(labeler.label(f.values, f.label));
  }
  finish_arrowheads(list);
  return true;
}

}  // namespace lp::pgsread
