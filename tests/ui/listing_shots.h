#pragma once
#include <QDir>

namespace lp {
struct Workspace;
}

namespace lp::ui {

// The pictures of the listing dialogs (preview, history listing,
// directory, Copy to Disk) on the workspace's lessons, and of lpview
// showing a lesson listing.
bool save_listing_pictures(Workspace& ws, const QDir& dir);

}  // namespace lp::ui
