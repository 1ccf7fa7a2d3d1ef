/*
 * Writes the opening statements of a page's source, from the revision history and stamp to the
 * page size and the defaults for later statements. source_geometry works out the size by page
 * kind; the header writers read it from context.geometry, which must be filled before they run.
 * Popup pages have a header writer of their own, which first makes sure that a touch type is set.
 * Optional settings use -1 or an empty string for "not given", and their parts are then left out
 * or replaced by a fallback.
 */
#include <algorithm>

#include "profile/profile_model.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/source_format.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

// Zero means no width was given and yields 64, without applying the maximum. Otherwise 200 columns
// with a maximum of 120 give 120.
int limited_columns(int columns, int max_columns) {
  if (columns == 0) return 64;
  return std::min(columns, max_columns);
}

// Character columns the profile graph needs, as the page compiler counts
// them: the time axis, the view's column origin and the area's margins.
int profile_columns(const WriteContext& context) {
  const ProfileScaleRecord& scale = context.profile->scale;
  const ProfileArea& area = context.settings.PROF_ATTRIB.AREA;
  // The casts to 16 bits drop fractions at each stage, so the order of the steps affects the
  // result. With 2 pixels per time unit, times 0 to 600, a step of 1, cells 10 wide and STCOL 5:
  // span 1200, unit 10, axis 120, columns 120 + 4 + 10 = 134.
  auto span = static_cast<std::int16_t>(context.profile->layout.time_pixels *
                                        (scale.time_span - scale.time_start));
  auto unit = static_cast<std::int16_t>(scale.time_step * context.ws.state.cell_width);
  // A step that truncates to zero would divide by zero, so the axis then counts as 0. The result
  // is at least 85 in any case.
  int axis = unit != 0 ? static_cast<std::int16_t>(span / unit) : 0;
  double origin = area.STCOL - 1;
  int columns = static_cast<int>(axis + origin) + 2 * area.STCOL;
  return std::max(columns, 85);
}

void write_display_spec(WriteContext& context) {
  const InitSettings& s = context.settings;
  if (s.STATIC_COLOR.empty() || s.flags.VG45_PAGES) return;
  std::string text = "      /DISPLAYSPEC STATIC_COLOR=" + s.STATIC_COLOR;
  // Each optional part brings its own leading comma and line break, so the closing slash fits
  // whichever parts are present.
  if (s.CHARSIZE != -1) text += sfmt<",\n       CHARSIZE=%hd">(s.CHARSIZE);
  if (s.CHARWIDTH != -1) text += sfmt<",\n       CHARWIDTH=%hd">(s.CHARWIDTH);
  if (s.CHARHEIGHT != -1) text += sfmt<",\n       CHARHEIGHT=%hd">(s.CHARHEIGHT);
  context.line(text + "/");
}

void write_default_instruction(WriteContext& context) {
  const InitSettings& s = context.settings;
  context.line("      /DEFAULT INSTRUCTION = SETVALUE,");
  // One branch returns a string by value, so the result is a temporary; binding it to a const
  // reference keeps it alive until the function ends.
  const std::string& active = s.DEFAULT_ACT.empty() ? default_active_color(s) : s.DEFAULT_ACT;
  const std::string& inactive = s.DEFAULT_INA.empty() ? s.STEP_ATTRIB.INACTIVE : s.DEFAULT_INA;
  context.line("       COLOR=(ACTIVE=" + active + ", INACTIVE=" + inactive + "),");
  std::string area = "       AREA=(STROW=CURR,ENDROW=CURR,STCOL=CURR,ENDCOL=CURR)";
  if (s.SIZE != -1 && !s.flags.VG45_PAGES) area += sfmt<",\n       SIZE=%hd">(s.SIZE);
  if (context.sim_touch && context.touch_type != -1) {
    area += sfmt<",\n       TTYPE=%hd">(context.touch_type);
  }
  // Both branches supply the closing slash; text pages with DISPLAY_SET go without the display
  // code.
  area += context.text_page() && s.flags.DISPLAY_SET ? "/" : ",\n       DISPCODE=21/";
  context.line(area);
}

// Profile pages with PROFILE_POPUP take the highest page number whatever was requested. Otherwise
// a request of zero or less becomes page 1.
int header_page_number(const WriteContext& context) {
  if (context.profile_page() && context.settings.flags.PROFILE_POPUP) {
    return context.settings.MAX_PAGE;
  }
  return context.request.header_page <= 0 ? 1 : context.request.header_page;
}

}  // namespace

void write_stamp_and_banner(WriteContext& context) {
  context.line("!CTIME " + real_text(context.info.ctime, 3));
  context.line(kEditorBanner);
}

// Replaces a missing type with 2000 after the message, so a later call on the same context finds
// it set and stays silent.
void require_touch_type(WriteContext& context) {
  if (context.touch_type == -1) {
    show_error(context.ui, msg::kDetailOnly, "Must specify TBLOCK TYPE in lpuinit.dat");
    context.touch_type = 2000;
  }
}

std::string default_active_color(const InitSettings& settings) {
  return settings.flags.NO_CONDITION ? settings.STEP_ATTRIB.ACTIVE : settings.STEP_ATTRIB.INACTIVE;
}

SourceGeometry source_geometry(const WriteContext& context) {
  SourceGeometry g;
  const PageView& view = context.page.view;
  switch (context.kind) {
    case PageKind::Text:
      g.rows = context.settings.ROW;
      g.columns = limited_columns(context.settings.COLUMN, g.max_columns);
      break;
    case PageKind::Profile: {
      const ProfileArea& area = context.settings.PROF_ATTRIB.AREA;
      g.grid_rows = kWideGridRows;
      // The wider limit has to be in place before limited_columns reads it; text pages keep the
      // default one.
      g.max_columns = kWideGridColumns;
      g.rows = area.STROW + area.ENDROW;
      g.columns = limited_columns(profile_columns(context), g.max_columns);
      break;
    }
    case PageKind::Popup:
      g.grid_rows = kWideGridRows;
      g.max_columns = kWideGridColumns;
      g.rows = view.page_rows;
      g.columns = limited_columns(view.page_columns, g.max_columns);
      break;
  }
  return g;
}

void write_page_header(WriteContext& context) {
  const InitSettings& s = context.settings;
  write_revision_history(context);
  write_stamp_and_banner(context);
  if (context.profile_page() && s.flags.PROFILE_POPUP) {
    context.line("!*** ZEM PROFILE TEXT LESSON PAGE ***");
  }
  context.line(
      sfmt<"      /DIMENSION ROW=%hd,COL=%hd/">(context.geometry.rows, context.geometry.columns));
  // page_kind_of_stream knows a profile page by REAL_VALUES and stops at the first NOMARKER, so
  // this line must come before the /NOMARKER/ below.
  if (context.profile_page()) context.line("      /MODE REAL_VALUES/");
  write_display_spec(context);
  write_default_instruction(context);
  context.line("      /NODEFAULT INPUT/");
  if (!s.flags.NO_LESSON) {
    context.linef<"      /LPLAN %hd/">(context.request.lesson);
    context.linef<"      /LPAGE %hd/">(header_page_number(context));
  }
  if (s.HEADER != -1) context.linef<"      /HEADER %hd/">(s.HEADER);
  if (s.flags.PAGE_LEVEL) context.linef<"      /PAGELEVEL %hd/">(context.info.page_level);
  context.line("      /NOMARKER/");
}

void write_popup_header(WriteContext& context) {
  const InitSettings& s = context.settings;
  // Must come first, since the TTYPE line below is written without a test for -1.
  require_touch_type(context);
  write_revision_history(context);
  write_stamp_and_banner(context);
  context.line(
      sfmt<"      /DIMENSION, ROW=%hd, COL=%hd/">(context.geometry.rows, context.geometry.columns));
  write_display_spec(context);
  context.line("      /DEFAULT INSTRUCTION = SETVALUE,");
  if (s.SIZE != -1) context.linef<"       SIZE=%hd,">(s.SIZE);
  context.linef<"       TTYPE=%hd,">(context.touch_type);
  context.line("       COLOR=(ACTIVE=" + s.POPUP_ATTRIB.ACTIVE +
               ", INACTIVE=" + s.POPUP_ATTRIB.INACTIVE + ")/ ");
  if (s.flags.PAGE_LEVEL) context.linef<"      /PAGELEVEL %hd/">(context.info.page_level);
  // The leading exclamation mark matters: page_kind_of_stream tells a popup page from a text page
  // by it.
  context.line("!FOR PARSER:  /NOMARKER/ ");
}

}  // namespace lp
