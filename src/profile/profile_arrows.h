#pragma once
#include <vector>

#include "profile/profile_records.h"
#include "shell/status_word.h"

namespace lp {

struct TEXTBOX;
struct Workspace;
class ProfileModel;

// The segments of one arrow in the arrow list, [first, end): the run of
// connected segments around a segment, ending at the segment that holds the
// arrow's box.
struct ArrowRun {
  LineList::iterator first;
  LineList::iterator end;
};
ArrowRun arrow_run(ProfileModel& model, LINE_STRUCT& segment);

// Adds an arrow through the points (visible graph pixels, at least two;
// 87 otherwise) in front of the other arrows. Its box is `box`, else the box
// whose cells hold the first point. A step box not yet placed takes the
// phase under the arrowhead (of the current class, or of any class) and the
// time there.
StatusWord add_arrow(Workspace& ws, const std::vector<PixelPoint>& points, TEXTBOX* box,
                     bool any_class);

// Removes the whole arrow that holds the segment. Its step loses its phase
// unless keep_phase is given.
void delete_arrow(Workspace& ws, LINE_STRUCT& segment, bool keep_phase = false);

// After a page is read: each arrow (each run of connected segments) belongs
// to the box whose cells hold its first point, or to none.
void link_arrows_to_boxes(Workspace& ws);

// The last segment of the arrow that leads to the box, or nullptr.
LINE_STRUCT* arrow_of_box(ProfileModel& model, const TEXTBOX& box);

// A box leaves the page: its arrow loses the link, and with automatic
// placement the arrow goes too.
void drop_arrow_link(Workspace& ws, TEXTBOX& box);

// The box's arrow starts again from the middle of the box's left area and
// its head is computed again; the map is left as it is.
void anchor_arrow_to_box(Workspace& ws, TEXTBOX& box);

// After a box moved: its arrow starts again from the middle of the box's
// left area; the map is rebuilt.
void follow_moved_box(Workspace& ws, TEXTBOX& box);

}  // namespace lp
