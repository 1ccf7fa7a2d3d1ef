#pragma once
#include <optional>
#include <string>

#include "shell/status_word.h"

namespace lp {

struct Workspace;

// The name of the history listing, in the current directory.
inline constexpr const char* kHistoryListingName = "history.lst";

// The history listing: for every lesson slot, or for the one lesson given
// (from 1; a number outside the slots is listed like a free slot), its
// heading and every revision history record from the newest. history.dat
// is closed afterwards. Returns 0; 4 when the file cannot be created or
// written; the status of history.dat when it cannot be read (the headings
// are written all the same). Each failure is shown with the path of the
// file it came from: the listing, or history.dat.
StatusWord write_history_listing(Workspace& ws, const std::string& path,
                                 std::optional<int> lesson = std::nullopt);

}  // namespace lp
