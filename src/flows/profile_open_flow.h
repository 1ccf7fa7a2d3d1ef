#pragma once
#include <functional>
#include <optional>

#include "flows/index_flows.h"
#include "lpdb/lpdb_records.h"

namespace lp {

// The grid selection dialog: the scale chosen, nothing when cancelled.
using GridChoice = std::function<std::optional<ProfileScaleRecord>()>;

// "Pro&file" (210, create) and "M&odify Profile" (211) from the page
// editor of a text lesson: a changed page is offered for saving first
// ("Lesson has changed, save it ?", Cancel stops); a new profile takes the
// grid chosen; then the lesson's profile popup page opens on the profile
// screen.
FlowResult open_profile_flow(IndexFlowContext& c, bool create, const GridChoice& choose_grid);

}  // namespace lp
