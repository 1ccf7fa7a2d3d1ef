// One page's section of a preview listing.
#include "listings/listing_text.h"
#include "listings/page_preview.h"
#include "page/workspace.h"
#include "source/source_format.h"

namespace lp {
namespace {

// Everything but the moment is read from the workspace, so the lesson and page to be listed must
// already be the current ones.
std::string section_head(const Workspace& ws, const std::tm& moment) {
  const InitSettings& s = ws.settings;
  const LessonContext& lesson = ws.lesson;
  std::string out = listing_header_line(moment) + "\n\n";
  out += sfmt<"%55s\n\n">("LESSON PAGE PREVIEW");
  // Lesson and page positions are kept from 0 and shown from 1. The page file below is named by
  // the page number instead, which is used as it is.
  out += sfmt<"LESSON %3hd : ">(lesson.CurrentLesson + 1) + padded(lesson.lesson.title.str(), 30) +
         " LOCATED IN LPDB : " + s.LPDBPATH + "\n";
  out += sfmt<"PAGE   %3hd : ">(lesson.CurrentPageIndex + 1) + padded(lesson.page.title.str(), 30) +
         " PAGE FILE : " + s.SRCPATH + sfmt<"page%4.4d.src">(lesson.CurrentPageNumber()) + "\n";
  // The label and number above take 13 characters and the title 30, so 43 blanks line this entry
  // up with the two before it.
  out += padded("     ", 43) + " GENERATED FROM FRDB : " + s.FRDBPATH + "frame.dat\n\n\n";
  return out;
}

}  // namespace

std::string page_section(Workspace& ws, int flags, const std::tm& moment) {
  std::string out = section_head(ws, moment);
  if (flags & listing_flag::kPicture) {
    // A profile page gets its information block in place of the character grid.
    bool profile = (ws.state.flags & editor_flag::kProfilePage) != 0;
    out += profile ? profile_information(ws)
                   : page_picture(ws.page(), ws.settings.ROW, ws.settings.COLUMN);
    out += "\n\n\n\n";
  }
  if (flags & listing_flag::kSteps) {
    // The two content flags are tested separately: 3 gives picture and steps, 0 leaves just the
    // head.
    for (const EXERCISE* step = ws.page().step_list.steps; step; step = step->next) {
      out += step_listing(ws, *step);
    }
  }
  return out;
}

}  // namespace lp
