#pragma once
#include <ctime>
#include <string>

#include "shell/init_settings.h"
#include "shell/status_word.h"

namespace lp {

class Lpdb;
class UiPort;

inline constexpr const char* kDirectoryListingName = "lpdir.lst";

// LPDBPATH followed by the listing's name.
std::string directory_listing_path(const InitSettings& settings,
                                   const std::string& name = kDirectoryListingName);

// The lesson plan directory: a table of every occupied lesson slot with
// its number (from 1), title, user and date. A file that cannot be created
// or written shows 4 with the path and answers 4.
StatusWord write_directory_listing(Lpdb& db, UiPort& ui, const std::string& path,
                                   const std::tm& moment);

}  // namespace lp
