#pragma once
#include <cstddef>
#include <string>

namespace lp {

struct SELECTION;
struct Workspace;

// The one-line display of a list item: its label and its value, joined by
// ":" or, when separated, by a tab. name_length (when given) receives the
// length of the label part.
std::string item_display(const Workspace& ws, const SELECTION& item, bool separated,
                         std::size_t* name_length = nullptr);

}  // namespace lp
