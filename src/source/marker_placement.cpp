/*
 * Puts the "@" markers of a page into the character grid and, for profile and popup pages, also
 * enters them in the marker table, where clashes between boxes show up. place_markers visits the
 * boxes in page order. An exercise box has its group of markers built by step_group and then
 * placed according to the page kind; other boxes that make a statement get a single "@" just
 * behind their right edge. Clashes are reported as generation errors, but placement carries on.
 */
#include <algorithm>
#include <string>

#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/item_count.h"
#include "source/source_format.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

bool makes_statement(const WriteContext& context, const TEXTBOX& box) {
  ObjectKind kind = box.kind;
  if (kind == object_kind::kPlanTitle) return false;
  // Plain text makes a statement only when a text colour is set.
  if (kind == object_kind::kText) return !context.settings.TEXT_COLOR.empty();
  if (!context.text_page() && (kind == object_kind::kTitle || kind == object_kind::kSourceNumber)) {
    return false;
  }
  return true;
}

void enter_marker(WriteContext& context, const TEXTBOX& box, int index, int row, int column) {
  // A non-null answer is the entry already held for this place, and its box index goes into the
  // message.
  const MarkerEntry* old = context.markers.insert({index, row, column, &box});
  if (old != nullptr) {
    context.generation_error(
        msg::kMarkerOverlapping,
        sfmt<"markers are over-writing tbx %hd and %hd">(index, old->box_index));
  }
}

// The markers of a step: one "@" per instruction of each used slot and
// four blanks and "@" per variable malfunction. Answers false when a
// category position is past its end (the group is then not placed).
bool step_group(const WriteContext& context, const EXERCISE& step, std::string& group) {
  bool preselect = !context.settings.STEP_ATTRIB.PRESELECT.empty();
  for (int slot = 0; slot < kTriggerSlots; ++slot) {
    const TRIGGER* trigger = step.slots[static_cast<std::size_t>(slot)].get();
    // With PRESELECT set, only the first slot contributes markers.
    if (slot > 0 && preselect) break;
    if (!slot_holds_something(trigger)) {
      // An unused first slot still gets its "@", while later unused slots add nothing. A first
      // slot with 61 items and one variable malfunction gives "@@    @".
      if (slot == 0) group += '@';
      continue;
    }
    SlotMarkers markers = slot_markers(*trigger);
    if (markers.past_end) return false;
    group.append(static_cast<std::size_t>(markers.instructions), '@');
    for (int i = 0; i < markers.var_malfs; ++i) group += "    @";
  }
  return true;
}

void place_text_page_group(WriteContext& context, const TEXTBOX& box, int number,
                           std::string group) {
  int columns = context.geometry.columns;
  int limit = columns - 10;
  // Groups of up to ten characters start at a fixed column, 70 on an 80-column page. Longer ones
  // start right after the row's text to gain room.
  int start = group.size() <= 10 ? limit : context.grid.last_non_blank(box.row, limit) + 1;
  if (start + static_cast<int>(group.size()) > columns) {
    // The group is cut to the columns left: 12 characters from column 71 of 80 keep 9. The max
    // guards against a negative size when the start lies past the edge.
    group.resize(static_cast<std::size_t>(std::max(columns - start, 0)));
    context.generation_error(msg::kMarkerOverlapping,
                             sfmt<"too many markers to be generated, STEP No %hd">(number));
  }
  // The size is taken after any cut, so a long group cut to ten or fewer is tested here too.
  if (group.size() <= 10 && box.col + box.width >= start + 1) {
    context.generation_error(msg::kMarkerOverlapping,
                             sfmt<"markers are over-writing exercise text, STEP No %hd">(number));
  }
  context.grid.put(box.row, start, group);
}

void place_profile_group(WriteContext& context, const TEXTBOX& box, int index, int number,
                         const std::string& group) {
  int row = box.row + box.height + 1;
  bool covered = false;
  for (std::size_t i = 0; i < group.size(); ++i) {
    int column = box.col + static_cast<int>(i);
    // The cells must be looked at before the put below overwrites them, and inside comes first so
    // that at is not asked for a cell off the grid.
    if (context.grid.inside(row, column) && context.grid.at(row, column) != ' ') covered = true;
  }
  if (covered) {
    context.generation_error(msg::kMarkerOverlapping,
                             sfmt<"markers are over-writing exercise text, STEP No %hd">(number));
  }
  context.grid.put(row, box.col, group);
  enter_marker(context, box, index, row, box.col);
}

void place_step_markers(WriteContext& context, const TEXTBOX& box, int index) {
  const EXERCISE& step = *box.exercise;
  std::string group;
  if (step.auto_sequence) {
    if (context.text_page()) {
      int left = box.left ? box.left->width : 0;
      // On a text page this marker stands apart from the group, in column 1 or, with sim_touch, at
      // the box column plus the left width. On other pages it leads the group.
      context.grid.put(box.row, context.sim_touch ? box.col + left : 1, "@");
    } else {
      group += '@';
    }
  }
  // The group may be half built when this fails, so it is dropped whole. An auto-sequence marker
  // already put on a text page stays.
  if (!step_group(context, step, group)) return;
  switch (context.kind) {
    case PageKind::Text:
      place_text_page_group(context, box, step.number, group);
      break;
    case PageKind::Profile:
      place_profile_group(context, box, index, step.number, group);
      break;
    case PageKind::Popup:
      context.grid.put(box.row, box.col + box.width, group);
      enter_marker(context, box, index, box.row, box.col + box.width);
      break;
  }
}

}  // namespace

void place_markers(WriteContext& context) {
  int index = -1;
  for (const TEXTBOX& box : boxes_of(context.page)) {
    // Counted before any box is skipped, so the index is the box's position among all boxes of the
    // page.
    ++index;
    if (!box_written(context, box)) continue;
    if (box.kind == object_kind::kExercise) {
      if (box.exercise) place_step_markers(context, box, index);
      continue;
    }
    if (!makes_statement(context, box)) continue;
    context.grid.put(box.row, box.col + box.width, "@");
    if (!context.text_page()) enter_marker(context, box, index, box.row, box.col + box.width);
  }
}

}  // namespace lp
