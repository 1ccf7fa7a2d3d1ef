#pragma once
#include <optional>

#include "profile/map_builder.h"
#include "profile/profile_records.h"
#include "shell/status_word.h"

namespace lp {

struct TEXTBOX;
struct Workspace;

// No phase under the step, or no free place up to the edge of the map.
inline constexpr StatusWord kCannotPlaceStep = 300;

// Places the step box on the profile: it takes the time and phase the step
// editor chose (or keeps its own), then every step of that phase, latest
// first, goes to a free place above the line near its time, and the steps
// flagged for it get a new arrow to the line. Locked boxes stay where they
// are. Does nothing with automatic placement off.
StatusWord place_step_on_profile(Workspace& ws, TEXTBOX& box);

// Where the box goes for the target cell on the segment, in the map as it
// stands: the first candidate when it is free, else the cheapest move up to
// eight cells in the eight directions, else straight up. `highest` is the
// row the boxes placed so far have reached. 300 when nothing fits.
StatusWord find_position(Workspace& ws, const LINE_STRUCT& segment, MapCell target,
                         const TEXTBOX& box, std::optional<int> highest, MapCell& found);

}  // namespace lp
