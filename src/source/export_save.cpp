// export_page_source: the export file under TELVO2_SRCPATH, saved as page
// sources are: written beside the old file and renamed into place.
#include <fstream>
#include <system_error>

#include "lpdb/page_files.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/export_writer.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

bool replace_file(const fs::path& temporary, const fs::path& path, const fs::path& backup) {
  std::error_code ignored;
  fs::remove(backup, ignored);
  if (fs::exists(path, ignored)) fs::rename(path, backup, ignored);
  std::error_code failed;
  fs::rename(temporary, path, failed);
  return !failed;
}

StatusWord write_export_file(Workspace& ws, PageSourceInfo& info, const ExportRequest& request,
                             const fs::path& path) {
  fs::path temporary = path;
  temporary += ".new";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out) {
    show_error(ws.ui, msg::kCannotOpenSourceFile, path.string());
    return msg::kCannotCreateNewFile;
  }
  GenerationResult result = generate_export_source(ws, info, request, out);
  out.close();
  StatusWord status = kOk;
  if (result.write_failed) {
    status = msg::kCannotWriteFile;
  } else if (out.fail()) {
    show_error(ws.ui, msg::kCannotCloseSourceFile);
    status = msg::kCannotCloseSourceFile;
  }
  fs::path backup = backup_path_of(path);
  if (status == kOk && !replace_file(temporary, path, backup)) {
    show_error(ws.ui, msg::kCannotOpenSourceFile, path.string());
    status = msg::kCannotCreateNewFile;
  }
  std::error_code ignored;
  if (status != kOk) {
    fs::remove(temporary, ignored);
  } else if (!result.generation_error) {
    fs::remove(backup, ignored);
  }
  return status;
}

}  // namespace

fs::path export_file_path(const InitSettings& settings, std::int16_t page) {
  return fs::path(settings.TELVO2_SRCPATH + page_base(page) + ".src");
}

StatusWord export_page_source(Workspace& ws, PageSourceInfo& info, const ExportRequest& request) {
  if (ws.settings.TELVO2_SRCPATH.empty()) {
    show_error(ws.ui, msg::kDetailOnly, "Missing TELVO2_SRCPATH, could not generate file");
    return msg::kCannotCreateNewFile;
  }
  fs::path path = export_file_path(ws.settings, request.file_page);
  show_working(ws.ui, "...writing to " + path.string() + "...");
  StatusWord status = write_export_file(ws, info, request, path);
  hide_working(ws.ui);
  return status;
}

}  // namespace lp
