#pragma once
#include <string>
#include <string_view>

#include "page/object_kind.h"

namespace lp {

struct Workspace;

// The first line of the page's first box of the kind (the Title or the
// Source Number box), empty when there is none: what the profile screen's
// title and source number fields show.
std::string fixed_box_text(const Workspace& ws, ObjectKind kind);

// Before a profile page is saved or left: when the title field was
// modified, the Title box's first line takes its text and the box is centred
// over the graph at row 0; a page without a Title box gets one, at least at
// the area's first row. The page is marked changed.
void write_back_title(Workspace& ws, std::string_view text, bool modified);

}  // namespace lp
