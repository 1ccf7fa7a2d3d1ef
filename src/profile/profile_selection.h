#pragma once

namespace lp {

struct Workspace;
struct LINE_STRUCT;
class ProfileModel;

// A click on the graph that hit no box, at graph pixel (x, y): the profile
// segment under it, else the arrow under it, else none becomes the selected
// line (the former one moves to the previous slot). A profile segment also
// becomes the current phase. The highlight follows the selection: a profile
// segment alone, an arrow with all its segments.
void pick_profile_line(Workspace& ws, int x, int y);

// The line or arrow under the point within the tolerance, or nullptr.
LINE_STRUCT* line_at(ProfileModel& model, int x, int y, int tolerance);

// Sets or clears the highlight of a selection.
void set_highlight(ProfileModel& model, LINE_STRUCT* segment, bool on);

}  // namespace lp
