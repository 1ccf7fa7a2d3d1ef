// write_page_source: the normal layout of a page source file, section by
// section.
#include "profile/profile_model.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/directive_records.h"
#include "source/profile_shift.h"
#include "source/step_writer.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

// With a base N > 0 the step boxes are numbered N + 1, N + 2, ... in list
// order, and each step keeps its new number.
void renumber_steps(PageRecord& page, int base) {
  // A base of 10 numbers the steps 11, 12 and so on; a base of 0 or less leaves their numbers
  // alone.
  if (base <= 0) return;
  int number = base;
  for (TEXTBOX& box : boxes_of(page)) {
    if (box.kind != object_kind::kExercise) continue;
    // Counted even for a step box without an exercise, so the numbers follow the boxes. The field
    // has eight bits and holds 255 at most.
    ++number;
    if (box.exercise) box.exercise->number = static_cast<std::uint8_t>(number);
  }
}

void write_object_statement(WriteContext& context, const TEXTBOX& box) {
  const InitSettings& s = context.settings;
  switch (box.kind) {
    case object_kind::kExercise:
      // A step box without an exercise writes nothing.
      if (box.exercise) write_step_block(context, *box.exercise);
      break;
    case object_kind::kAtcClear:
    case object_kind::kAtcItem:
      context.line(kAtis);
      write_text_statement(context, box, s.ATIS_ATTRIB.COLOR);
      context.line(kAtisEnd);
      break;
    case object_kind::kTitle:
      context.line(kTitle);
      write_title_statement(context, box);
      break;
    case object_kind::kSourceNumber:
      if (!s.flags.SRC_NUMBER) break;
      context.line(kTextBlock);
      write_text_statement(context, box, s.STATIC_COLOR);
      break;
    case object_kind::kPlanTitle:
      break;
    case object_kind::kPopupLink:
      write_popup_statement(context, box);
      break;
    case object_kind::kText:
      // An empty text colour leaves out the whole block, its opening line included.
      if (s.TEXT_COLOR.empty()) break;
      context.line(kTextBlock);
      write_text_statement(context, box, s.TEXT_COLOR);
      break;
    default:
      show_error(context.ui, msg::kDetailOnly, "Invalid textbox type");
      break;
  }
}

}  // namespace

// Counts by kind alone, the same boxes that renumber_steps numbers.
int count_step_boxes(const PageRecord& page) {
  int count = 0;
  for (const TEXTBOX& box : boxes_of(page)) {
    if (box.kind == object_kind::kExercise) ++count;
  }
  return count;
}

WriteContext::WriteContext(Workspace& workspace, PageSourceInfo& source_info,
                           const SourceWriteRequest& write_request, SourceFile& file)
    : ws(workspace),
      settings(workspace.settings),
      ui(workspace.ui),
      kind(page_kind(workspace)),
      page(workspace.page()),
      info(source_info),
      request(write_request),
      out(file),
      sim_touch(lp::sim_touch(workspace)),
      touch_type(workspace.settings.TOUCH_BLOCK.TYPE) {
  // Set for profile pages only, so code that uses profile, such as write_profile_blocks, must run
  // for that kind alone.
  if (kind == PageKind::Profile) profile = &profile_of(workspace);
}

void WriteContext::generation_error(int number, const std::string& detail) {
  show_error(ui, number, detail);
  // The flag stays set while writing goes on, and generate_page_source returns it at the end.
  error = true;
}

void write_text_records(WriteContext& context) {
  context.line(kTextStart);
  for (const TEXTBOX& box : boxes_of(context.page)) {
    if (!box_written(context, box)) continue;
    // A box without a step is recorded with number 0.
    int number = box.exercise ? box.exercise->number : 0;
    TextRecord record = text_record_of(box, number);
    context.line_made([&](TextBuffer& text) { append_text_record(text, record); });
  }
  context.line(kTextEnd);
}

void write_object_statements(WriteContext& context) {
  // Text pages follow the box list. Other kinds follow the marker entries, so place_markers must
  // have run first, and a box without an entry gets no statement.
  if (context.text_page()) {
    for (const TEXTBOX& box : boxes_of(context.page)) write_object_statement(context, box);
    return;
  }
  for (const MarkerEntry& entry : context.markers.entries()) {
    write_object_statement(context, *entry.box);
  }
}

GenerationResult generate_page_source(Workspace& ws, PageSourceInfo& info,
                                      const SourceWriteRequest& request, std::ostream& out) {
  SourceFile file(out, ws.ui);
  WriteContext context(ws, info, request, file);
  if (!context.popup_page()) context.step_count = count_step_boxes(context.page);
  // Done before anything is written, so that the text records and the step blocks carry the same
  // new numbers.
  renumber_steps(context.page, request.renumber_base);
  // Boxes stay shifted as long as this object lives, and its destructor moves them back on every
  // way out. It has to stand ahead of the layout calls, which are to see page columns.
  ProfileShift shift(context);
  context.geometry = source_geometry(context);
  if (context.popup_page()) {
    write_popup_header(context);
  } else {
    write_page_header(context);
  }
  context.grid.reset(context.geometry.grid_rows, context.geometry.max_columns);
  lay_out_text(context);
  place_markers(context);
  write_rows(context);
  write_text_records(context);
  write_object_statements(context);
  if (context.profile_page()) write_profile_blocks(context);
  context.line(format_prof_text(info.profile_text));
  // Flushed before failed() is asked, so that an error in the last output still reaches the
  // result.
  file.flush();
  return {context.error, file.failed()};
}

}  // namespace lp
