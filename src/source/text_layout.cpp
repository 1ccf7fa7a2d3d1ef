#include <algorithm>

#include "source/writer_parts.h"

namespace lp {
namespace {

// Every row of the box is laid, a row without its line as blanks: the file
// cannot tell a missing line from a blank one, so both count as used.
void lay_out_area(WriteContext& context, const TEXTAREA& area, int column, const TEXTBOX& box) {
  const TEXTLINE* line = area.lines.get();
  for (int i = 0; i <= box.height; ++i, line = line ? line->next.get() : nullptr) {
    int row = box.row + i;
    if (row < 0 || row >= context.geometry.grid_rows) continue;
    if (line) context.grid.put(row, column, line_text(*line));
    context.last_used_row = std::max(context.last_used_row, row);
  }
}

}  // namespace

bool box_written(const WriteContext& context, const TEXTBOX& box) {
  return box.kind != object_kind::kSourceNumber || context.settings.flags.SRC_NUMBER;
}

void lay_out_text(WriteContext& context) {
  context.last_used_row = 0;
  for (const TEXTBOX& box : boxes_of(context.page)) {
    if (!box_written(context, box)) continue;
    int left_width = box.left ? box.left->width : 0;
    if (box.left) lay_out_area(context, *box.left, box.col, box);
    if (box.right) lay_out_area(context, *box.right, box.col + left_width + 1, box);
  }
}

}  // namespace lp
