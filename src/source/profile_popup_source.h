#pragma once
#include "lpdb/popup_registry.h"

namespace lp {

struct Workspace;

// The source-reading step of check_popup_registry: reads the source file of
// a profile page into a page of its own and answers its popup boxes (kind
// 27), each with its popup page number and window. The reader takes the
// page kind and the registry-check flag from the workspace's EditorFlags,
// so those are the flags to hand to check_popup_registry and replace_lpdb.
ProfilePopupSource profile_popup_source(Workspace& ws);

// check_popup_registry on the workspace's database, with its page sources.
StatusWord check_popup_registry(Workspace& ws);

}  // namespace lp
