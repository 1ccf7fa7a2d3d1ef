// Saving a page source safely: the new file is written beside the old one
// and renamed into place, so a crash leaves the old file or the new one,
// never half of one.
#include <fstream>
#include <system_error>

#include "lpdb/page_files.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/source_format.h"
#include "source/source_writer.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

fs::path temporary_path_of(const fs::path& path) {
  fs::path temporary = path;
  temporary += ".new";
  return temporary;
}

// The old file goes to the backup name, the new file takes its place.
bool replace_file(const fs::path& temporary, const fs::path& path, const fs::path& backup) {
  std::error_code ignored;
  fs::remove(backup, ignored);
  if (fs::exists(path, ignored)) fs::rename(path, backup, ignored);
  std::error_code failed;
  fs::rename(temporary, path, failed);
  return !failed;
}

void discard(const fs::path& temporary) {
  std::error_code ignored;
  fs::remove(temporary, ignored);
}

}  // namespace

fs::path source_file_path(const InitSettings& settings, std::int16_t page,
                          std::string_view file_name) {
  if (!file_name.empty()) return fs::path(settings.SRCPATH + std::string(file_name));
  return fs::path(page_source_name(settings, page));
}

fs::path backup_path_of(const fs::path& path) {
  fs::path backup = path;
  backup.replace_extension("bak");
  return backup;
}

StatusWord write_page_source(Workspace& ws, PageSourceInfo& info,
                             const SourceWriteRequest& request) {
  fs::path path = source_file_path(ws.settings, request.file_page, request.file_name);
  fs::path backup = backup_path_of(path);
  fs::path temporary = temporary_path_of(path);
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out) {
    show_error(ws.ui, msg::kCannotOpenSourceFile, path.string());
    return msg::kCannotCreateNewFile;
  }
  if (!request.checkpoint) show_working(ws.ui, "...writing to " + path.string() + "...");
  RevisionHistory kept = info.history;
  GenerationResult result = generate_page_source(ws, info, request, out);
  out.close();
  StatusWord status = kOk;
  if (result.write_failed) {
    status = msg::kCannotWriteFile;
  } else if (out.fail()) {
    show_error(ws.ui, msg::kCannotCloseSourceFile);
    status = msg::kCannotCloseSourceFile;
  }
  if (status == kOk && !replace_file(temporary, path, backup)) {
    show_error(ws.ui, msg::kCannotOpenSourceFile, path.string());
    status = msg::kCannotCreateNewFile;
  }
  if (status != kOk) {
    // Nothing was saved: the history entry waits for the next save.
    discard(temporary);
    info.history = std::move(kept);
  } else if (!result.generation_error) {
    std::error_code ignored;
    fs::remove(backup, ignored);
  }
  if (!request.checkpoint) hide_working(ws.ui);
  return status;
}

}  // namespace lp
