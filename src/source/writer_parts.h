#pragma once
#include <string_view>

#include "source/writer_context.h"

namespace lp {

// The steps of write_page_source, in the order it takes them.

SourceGeometry source_geometry(const WriteContext& context);
void write_revision_history(WriteContext& context);
void write_page_header(WriteContext& context);
// "!CTIME" with the creation stamp, then the editor's banner line.
void write_stamp_and_banner(WriteContext& context);
// A popup page needs the TOUCH_BLOCK TYPE: without one it is reported and
// 2000 taken.
void require_touch_type(WriteContext& context);
void write_popup_header(WriteContext& context);
void lay_out_text(WriteContext& context);
void place_markers(WriteContext& context);
void write_rows(WriteContext& context);
void write_text_records(WriteContext& context);
void write_object_statements(WriteContext& context);
void write_profile_blocks(WriteContext& context);

// The step boxes of a page.
int count_step_boxes(const PageRecord& page);

// Whether a box is written at all (source numbers only with SRC_NUMBER).
bool box_written(const WriteContext& context, const TEXTBOX& box);

// The numbers of a popup link; all 0 for a box without one.
struct PopupFields {
  int page = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  const TEXTLINE* help = nullptr;
};
PopupFields popup_fields(const TEXTBOX& box);

// The text statements of miscgen.
void write_text_statement(WriteContext& context, const TEXTBOX& box, std::string_view color);
void write_title_statement(WriteContext& context, const TEXTBOX& title);
void write_popup_statement(WriteContext& context, const TEXTBOX& box);
// "        HLP_TEXT = '", the help lines without carriage returns, "'".
void write_help_text(WriteContext& context, const TEXTLINE* help);

}  // namespace lp
