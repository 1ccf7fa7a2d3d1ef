/*
 * Reads the first line of a profile page's fixed boxes and writes an edited title back. Both
 * directions work on the first box of the kind; writing either changes the title box and links it
 * again or inserts a new one, and then marks the page changed.
 */
#include "profile/profile_title.h"

#include <algorithm>
#include <memory>

#include "page/text_grid.h"
#include "page/text_records.h"
#include "page/workspace.h"
#include "profile/profile_model.h"
#include "shell/narrow.h"

namespace lp {
namespace {

TEXTBOX* first_box_of_kind(const Workspace& ws, ObjectKind kind) {
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (box.kind == kind) return &box;
  }
  return nullptr;
}

int widest_line(const TEXTAREA& area) {
  int width = 0;
  for (const TEXTLINE* line = area.lines.get(); line; line = line->next.get())
    width = std::max<int>(width, line->length);
  return width;
}

void retitle(Workspace& ws, TEXTBOX& box, std::string_view text) {
  if (!box.left) box.left = make_text_area({std::string(text)});
  if (!box.left->lines) box.left->lines = new_text_line();
  set_line_text(*box.left->lines, text);
  // The width follows the longest line of the box, not just the new first one, up to what the
  // 8-bit field holds.
  box.left->width = static_cast<std::uint8_t>(std::min(255, widest_line(*box.left)));
  // The box is off the page while its size and cell change; owned holds it meanwhile, so the
  // reference stays valid until it is inserted again.
  std::unique_ptr<TEXTBOX> owned = unlink_box(ws, box, nullptr);
  const ProfileArea& area = ws.settings.PROF_ATTRIB.AREA;
  box.width = box.left->width;
  // With STCOL 10, ENDCOL 70 and width 20 this gives (80 - 20) / 2 = column 30.
  box.col = saturate16(std::max(0, (area.ENDCOL + area.STCOL - box.width) / 2));
  box.row = 0;
  insert_box(ws, std::move(owned), nullptr);
}

}  // namespace

std::string fixed_box_text(const Workspace& ws, ObjectKind kind) {
  TEXTBOX* box = first_box_of_kind(ws, kind);
  if (!box || !box->left || !box->left->lines) return {};
  return std::string(line_text(*box->left->lines));
}

void write_back_title(Workspace& ws, std::string_view text, bool modified) {
  if (!modified) return;
  if (TEXTBOX* title = first_box_of_kind(ws, object_kind::kTitle)) {
    retitle(ws, *title, text);
  } else {
    auto box = make_fixed_box(ws, make_text_area({std::string(text)}), object_kind::kTitle);
    box->row = saturate16(std::max<int>(box->row, ws.settings.PROF_ATTRIB.AREA.STROW - 1));
    insert_box(ws, std::move(box), nullptr);
  }
  mark_page_changed(ws);
}

}  // namespace lp
