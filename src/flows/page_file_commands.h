#pragma once
#include <string>
#include <string_view>

#include "page/help_text.h"
#include "shell/status_word.h"

namespace lp {

struct PageFileState;
struct TEXTBOX;
struct Workspace;

// The page edit window's file commands, after their dialogs have been
// answered. Each shows its failures and answers true when it did its work.

// Save: "Saving..." is shown while the page is stored (the lesson's profile
// popup page to its own file, then its lesson entry), then its checkpoint
// file goes.
bool save_page_command(Workspace& ws, PageFileState& pages);

// The lesson's profile popup page to its own file, then the lesson entry
// that names it; the status, not shown.
StatusWord save_profile_popup(Workspace& ws, PageFileState& pages);

// Import: the chosen source file must hold a page of the same kind as the
// page being edited (61 otherwise); it is then loaded into the page.
bool import_page_command(Workspace& ws, const std::string& path);

// "Export To Telvo II Env": the page in the export layout.
bool export_page_command(Workspace& ws, PageFileState& pages);

// "Copy to Disk": the page's source, its popups' and the profile page's.
bool copy_page_to_disk_command(Workspace& ws, const std::string& target);

}  // namespace lp
