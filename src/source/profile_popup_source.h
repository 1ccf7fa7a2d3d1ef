#pragma once
#include <vector>

#include "lpdb/popup_registry.h"

namespace lp {

struct Workspace;

// The source-reading step of check_popup_registry: the popup boxes (kind 27)
// of a profile page, read from its source file into a page of their own,
// each with its popup page number and window. The reader takes the page
// kind and the registry-check flag from the workspace's EditorFlags, so
// those are the flags check_popup_registry is given. The profile lines read
// with the page are released again.
std::vector<PopupBox> profile_page_popups(Workspace& ws, int page_number);

// profile_page_popups as the source reader check_popup_registry and a
// rebuild take.
ProfilePopupSource profile_popup_source(Workspace& ws);

// check_popup_registry on the workspace's database, reading its sources.
StatusWord check_popup_registry(Workspace& ws);

}  // namespace lp
