#pragma once
#include <string>

#include "lpdb/lpdb_records.h"
#include "shell/init_settings.h"

namespace lp {

// "%slpdb.dat" and its companions in LPDBPATH: the rebuild's work file,
// the file a rebuild replaced, the rollback journal, the lock file and
// history.dat.
std::string lpdb_path(const InitSettings& settings);
std::string lpdb_new_path(const InitSettings& settings);
std::string lpdb_old_path(const InitSettings& settings);
std::string lpdb_journal_path(const InitSettings& settings);
std::string lpdb_lock_path(const InitSettings& settings);
std::string history_path(const InitSettings& settings);

// The header of a new database made from the settings, with its bitmaps
// and directory placed after it.
LpdbHeader header_from_settings(const InitSettings& settings);
// The start-up check: the header was made from these settings.
bool header_fits_settings(const LpdbHeader& header, const InitSettings& settings);
// Words of the lesson and popup bitmaps the header describes.
int lesson_bitmap_words(const LpdbHeader& header);
int popup_bitmap_words(const LpdbHeader& header);
// The header's tables lie after it and in order, and the file holds them.
bool layout_is_sound(const LpdbHeader& header, std::int64_t file_size);

}  // namespace lp
