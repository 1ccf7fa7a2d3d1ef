#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "shell/init_settings.h"
#include "shell/status_word.h"
#include "source/page_source_info.h"

namespace lp {

struct Workspace;

// The banner line of every page source and listing.
inline constexpr std::string_view kEditorBanner =
    "!*** ZEM LESSON PLAN EDITOR  -  Version 4.1 - 27-May-2005 ***";

// What one write of a page source file is asked to do.
struct SourceWriteRequest {
  std::int16_t file_page = 0;    // number in the file name
  std::int16_t lesson = 0;       // "/LPLAN" and the next-set values
  std::int16_t header_page = 0;  // "/LPAGE"; 0 or less is written as 1
  int renumber_base = 0;         // > 0: steps become base + 1, base + 2, ...
  std::string file_name;         // under SRCPATH; empty: "page%4.4hd.src"
  bool checkpoint = false;       // quiet, and no new history entry
  // The moment of writing, for the DISPLAY_DATE stamp; local time when empty.
  std::function<std::tm()> clock;
};

// "%s%spage%4.4hd.src" (SRCPATH, PREFIX, number), or SRCPATH + file_name.
std::filesystem::path source_file_path(const InitSettings& settings, std::int16_t page,
                                       std::string_view file_name = {});

// The generator's backup beside a file: its extension replaced by "bak".
std::filesystem::path backup_path_of(const std::filesystem::path& path);

// Writes the current page of the workspace as its source file. The new file
// is written beside the old one and renamed into place; the old file is
// left under the backup name while the generation error flag is set.
// Returns 0; 6 when the file cannot be created (92 has been shown); 94 or
// 93 when writing or closing failed (shown; the old file is kept).
StatusWord write_page_source(Workspace& ws, PageSourceInfo& info,
                             const SourceWriteRequest& request);

// How generating a page went: the generation error flag (row limit, marker
// errors, a step block cut short) and whether a write failed (94 shown).
struct GenerationResult {
  bool generation_error = false;
  bool write_failed = false;
};

// The bytes of the source file into `out` (binary), without any file work.
GenerationResult generate_page_source(Workspace& ws, PageSourceInfo& info,
                                      const SourceWriteRequest& request, std::ostream& out);

}  // namespace lp
