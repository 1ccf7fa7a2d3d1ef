#include "flows/flow_questions.h"
#include "flows/index_flows.h"
#include "page/workspace.h"

namespace lp {

bool FlowQuestions::ask_grid(Workspace& /*ws*/) {
  return false;
}

// Profile lessons take their pages from the profile range (slot 1) when the
// ranges are split, else from the one lesson range.
bool offers_profile_lessons(const InitSettings& settings) {
  if (settings.profile_mode == 0 || settings.flags.PROFILE_POPUP) return false;
  const PageRangeList& ranges = settings.LessonRangeList;
  if (!settings.flags.SPLIT_RANGES) return ranges.count > 0;
  return ranges.count > 1 && ranges.ranges[1].high != 0;
}

FlowResult modify_grids_flow(IndexFlowContext& c) {
  return c.ask.ask_grid(c.ws) ? FlowResult{} : declined();
}

}  // namespace lp
