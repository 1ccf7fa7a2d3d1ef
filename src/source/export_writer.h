#pragma once
#include <cstdint>
#include <filesystem>
#include <ostream>

#include "shell/init_settings.h"
#include "shell/status_word.h"
#include "source/page_source_info.h"
#include "source/source_writer.h"

namespace lp {

struct Workspace;

// What one export of a page is asked to write. A popup page is exported
// with its own number and lesson and page numbers of 0.
struct ExportRequest {
  std::int16_t file_page = 0;    // number in the file name
  std::int16_t lesson = 0;       // "/LPLAN" and the next-set values
  std::int16_t header_page = 0;  // "/LPAGE"
};

// TELVO2_SRCPATH followed by "page%4.4hd.src" (never with PREFIX), the
// number read as unsigned 16 bits as the database names its pages.
std::filesystem::path export_file_path(const InitSettings& settings, std::int16_t page);

// Writes the current page of the workspace in the layout of the Telvo 2
// environment: absolute coordinates, no text rows, no markers, no records.
// The file is written beside the old one and renamed into place, as page
// sources are. Returns 0; otherwise the failure has been shown: 6 without
// TELVO2_SRCPATH or when the file cannot be created, 94 or 93 when writing
// or closing failed.
StatusWord export_page_source(Workspace& ws, PageSourceInfo& info, const ExportRequest& request);

// The bytes of the export into `out` (binary), without any file work.
GenerationResult generate_export_source(Workspace& ws, PageSourceInfo& info,
                                        const ExportRequest& request, std::ostream& out);

}  // namespace lp
