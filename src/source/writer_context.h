#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "page/workspace.h"
#include "source/marker_table.h"
#include "source/page_source_info.h"
#include "source/source_file.h"
#include "source/source_format.h"
#include "source/source_grid.h"
#include "source/source_writer.h"

namespace lp {

class ProfileModel;

inline constexpr int kTextGridRows = 750;  // MAX_ROW
inline constexpr int kTextGridColumns = 80;
inline constexpr int kWideGridRows = 80;
inline constexpr int kWideGridColumns = 750;

// Rows and columns of the grid and of the page being written.
struct SourceGeometry {
  int grid_rows = kTextGridRows;
  int max_columns = kTextGridColumns;
  int rows = 0;     // "/DIMENSION" ROW
  int columns = 0;  // "/DIMENSION" COL
};

// The state of one write, from the header to the last record.
struct WriteContext {
  WriteContext(Workspace& workspace, PageSourceInfo& source_info,
               const SourceWriteRequest& write_request, SourceFile& file);

  Workspace& ws;
  const InitSettings& settings;
  UiPort& ui;
  PageKind kind;
  PageRecord& page;
  PageSourceInfo& info;
  const SourceWriteRequest& request;
  SourceFile& out;
  ProfileModel* profile = nullptr;  // profile pages
  bool sim_touch = false;
  std::int16_t touch_type = -1;  // TOUCH_BLOCK TYPE
  SourceGeometry geometry;
  SourceGrid grid;
  MarkerTable markers;
  bool error = false;  // generation error flag: the backup stays
  int step_count = 0;
  int popups_written = 0;
  int last_used_row = 0;

  bool text_page() const { return kind == PageKind::Text; }
  bool profile_page() const { return kind == PageKind::Profile; }
  bool popup_page() const { return kind == PageKind::Popup; }

  void line(std::string_view text) { out.line(text); }
  // A formatted line (as sfmt formats it), made with its line end in the
  // file's own buffer.
  template <format_detail::FormatText F, class... Args>
  void linef(const Args&... args) {
    constexpr auto line_format = format_detail::joined(F, "\r\n");
    out.ended_line_made([&](TextBuffer& text) { sfmt_to<line_format>(text, args...); },
                        format_detail::may_hold_line_feed(F));
  }
  // A line that `make` appends to the string it is given.
  template <class Make>
  void line_made(Make make) {
    out.line_made(make);
  }
  // A line that `make` appends with its line end, kFileLineEnd.
  template <class Make>
  void ended_line_made(Make make) {
    out.ended_line_made(make, true);
  }
  // A message that sets the generation error flag.
  void generation_error(int number, const std::string& detail);
};

// The default colours of steps: active, inactive.
std::string default_active_color(const InitSettings& settings);

}  // namespace lp
