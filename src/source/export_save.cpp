// export_page_source: the export file under TELVO2_SRCPATH, saved as page
// sources are: written beside the old file and renamed into place.
#include <fstream>

#include "lpdb/page_files.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/export_writer.h"
#include "source/source_save.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

// Saves a page's export and reports the outcome as a status word. export_page_source checks the
// path, builds the file name and shows the working box while this function opens the replacement,
// generates the source into it and hands stream and result to finish_replacement. A failed open
// returns its status before anything is generated.
StatusWord write_export_file(Workspace& ws, PageSourceInfo& info, const ExportRequest& request,
                             const fs::path& path) {
  std::ofstream out;
  if (StatusWord opened = open_replacement(ws, path, out); opened != kOk) return opened;
  return finish_replacement(ws, path, out, generate_export_source(ws, info, request, out));
}

}  // namespace

fs::path export_file_path(const InitSettings& settings, std::int16_t page) {
  // Plain string joining adds no separator, so the setting must end with its own.
  return fs::path(settings.TELVO2_SRCPATH + page_base(page) + ".src");
}

StatusWord export_page_source(Workspace& ws, PageSourceInfo& info, const ExportRequest& request) {
  if (ws.settings.TELVO2_SRCPATH.empty()) {
    show_error(ws.ui, msg::kDetailOnly, "Missing TELVO2_SRCPATH, could not generate file");
    return msg::kCannotCreateNewFile;
  }
  fs::path path = export_file_path(ws.settings, request.file_page);
  show_working(ws.ui, "...writing to " + path.string() + "...");
  // The status is kept in a local so that the working box is removed after a failure as well.
  StatusWord status = write_export_file(ws, info, request, path);
  hide_working(ws.ui);
  return status;
}

}  // namespace lp
