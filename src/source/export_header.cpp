// The heads of an exported page: text and profile pages, popup pages.
#include "source/export_parts.h"
#include "source/source_format.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

// Builds the opening statements of an exported page, in one form for text and profile pages and
// another for popup pages. Both write the stamp and banner before the page mode, the dimension and
// the display spec, and both take -1 in a character setting as not given and leave its clause out.
// Lines go straight to the context, so the order of the calls is the order in the page; geometry
// must be set beforehand.
std::string display_spec(const InitSettings& s) {
  std::string text = "!\n!\n/DISPLAYSPEC";
  if (s.CHARSIZE != -1) text += sfmt<"  CHARSIZE=%hd">(s.CHARSIZE);
  if (s.CHARWIDTH != -1) text += sfmt<"\n, CHARWIDTH=%hd">(s.CHARWIDTH);
  if (s.CHARHEIGHT != -1) text += sfmt<"\n, CHARHEIGHT=%hd">(s.CHARHEIGHT);
  // PAGEORIGIN is added unconditionally and carries the closing "/", so the statement is complete
  // even when all three settings are -1.
  return text + "\n, PAGEORIGIN=(1,1)/\n!\n!";
}

}  // namespace

void write_export_header(WriteContext& context) {
  const InitSettings& s = context.settings;
  write_stamp_and_banner(context);
  context.line("!*** ZEM Lesson Plan Page for Telvo 2 environment ***");
  context.line("!/PAGE_FORMAT='LP_PAGE'/");
  context.line("/PAGEMODE OBJECT/");
  context.linef<"!\n!\n/DIMENSION ROW=%hd,COLUMN=%hd/">(context.geometry.rows,
                                                        context.geometry.columns);
  if (context.profile_page()) context.line("/MODE REAL_VALUES/");
  context.line(display_spec(s));
  if (!s.flags.NO_LESSON) {
    // The header names header_page, while the file name is built from file_page, so the two
    // numbers may differ.
    context.linef<"/LPLAN %hd/">(context.request.lesson);
    context.linef<"/LPAGE %hd/">(context.request.header_page);
  }
  if (s.HEADER != -1) context.linef<"      /HEADER %hd/">(s.HEADER);
}

// Without CHARSIZE the display-spec statement still gets its head, so that
// the lines after it continue a statement, as on text pages.
void write_export_popup_header(WriteContext& context) {
  const InitSettings& s = context.settings;
  require_touch_type(context);
  write_stamp_and_banner(context);
  context.line("/PAGEMODE OBJECT/");
  context.line("!");
  context.line("!");
  context.line(
      sfmt<"/DIMENSION ROW=%hd, COLUMN=%hd/">(context.geometry.rows, context.geometry.columns));
  context.line(s.CHARSIZE != -1 ? sfmt<"/DISPLAYSPEC CHARSIZE=%hd">(s.CHARSIZE)
                                : std::string("/DISPLAYSPEC"));
  if (s.CHARWIDTH != -1) context.linef<",CHARWIDTH=%hd">(s.CHARWIDTH);
  if (s.CHARHEIGHT != -1) context.linef<",CHARHEIGHT=%hd">(s.CHARHEIGHT);
  // The statement opened by /DISPLAYSPEC stays open through the optional lines and ends here.
  context.line(",PAGEORIGIN =(1,1)/");
}

}  // namespace lp
