#pragma once
#include <string>
#include <vector>

#include "page/workspace.h"
#include "source/page_source_info.h"

namespace lp::test {

// A page told as lines of text, one fact a line, so that two pages compare
// with a readable difference. With `as_written` the page is told as its
// source file keeps it: what writing it leaves out or changes (category
// selections standing for their element, a set's value as its place in the
// menu, malfunctions and computations after the other selections, empty
// slots closed up, delays without USER_DELAYSET, the criteria limit, the
// slots after the first with a preselect colour, the list's one
// connective) is applied, so that a page read back from the file must tell
// the same lines without it.
std::vector<std::string> page_view(const Workspace& ws, const PageRecord& page, bool as_written);

// The profile model's scale, lines and arrows.
std::vector<std::string> profile_view(const Workspace& ws);

// The page state beside the model: stamp, level, profile text, history.
std::vector<std::string> info_view(const PageSourceInfo& info);

}  // namespace lp::test
