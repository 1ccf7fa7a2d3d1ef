// Saving a page source safely: the new file is written beside the old one
// and renamed into place, so a crash leaves the old file or the new one,
// never half of one, and never no file.
#include <fstream>
#include <system_error>

#include "lpdb/page_files.h"
#include "lpdb/safe_replace.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/source_format.h"
#include "source/source_save.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

fs::path temporary_path_of(const fs::path& path) {
  return fs::path(temporary_name_of(path.string()));
}

}  // namespace

// SRCPATH and the name are joined as they stand, with no separator put between, so SRCPATH has to
// end with its own.
fs::path source_file_path(const InitSettings& settings, std::int16_t page,
                          std::string_view file_name) {
  if (!file_name.empty()) return fs::path(settings.SRCPATH + std::string(file_name));
  return fs::path(page_source_name(settings, page));
}

// "page0012.src" gives "page0012.bak". Files that differ only in their extension share one backup
// name.
fs::path backup_path_of(const fs::path& path) {
  fs::path backup = path;
  backup.replace_extension("bak");
  return backup;
}

StatusWord open_replacement(Workspace& ws, const fs::path& path, std::ofstream& out) {
  // Binary mode keeps the line ends just as the generator writes them; truncation drops whatever
  // an earlier temporary file of that name held.
  out.open(temporary_path_of(path), std::ios::binary | std::ios::trunc);
  if (out) return kOk;
  show_error(ws.ui, msg::kCannotOpenSourceFile, path.string());
  return msg::kCannotCreateNewFile;
}

StatusWord finish_replacement(Workspace& ws, const fs::path& path, std::ofstream& out,
                              const GenerationResult& result) {
  // Closing flushes the last buffered bytes, so a full disk may show up only here. It has to come
  // before the check of the stream and before the rename.
  out.close();
  StatusWord status = kOk;
  // A failed write has already been shown by the generator. Testing it first keeps the failed
  // stream from raising a second message about closing.
  if (result.write_failed) {
    status = msg::kCannotWriteFile;
  } else if (out.fail()) {
    show_error(ws.ui, msg::kCannotCloseSourceFile, path.string());
    status = msg::kCannotCloseSourceFile;
  }
  std::string temporary = temporary_path_of(path).string();
  // The old file is touched only after a complete write and close. The generation error flag does
  // not stop the replacement; it is passed on to decide about the backup.
  if (status == kOk &&
      !replace_file_safely(ws.lpdb.disk(), temporary, path.string(), backup_path_of(path).string(),
                           result.generation_error, ws.save_batch)) {
    show_error(ws.ui, msg::kCannotOpenSourceFile, path.string());
    status = msg::kCannotCreateNewFile;
  }
  if (status != kOk) ws.lpdb.disk().remove(temporary);
  return status;
}

StatusWord write_page_source(Workspace& ws, PageSourceInfo& info,
                             const SourceWriteRequest& request) {
  fs::path path = source_file_path(ws.settings, request.file_page, request.file_name);
  std::ofstream out;
  // Returns before the working box is shown and before the history can change, so there is nothing
  // to undo.
  if (StatusWord opened = open_replacement(ws, path, out); opened != kOk) return opened;
  if (!request.checkpoint) show_working(ws.ui, "...writing to " + path.string() + "...");
  // Generating may add to the history, so a copy is taken first to put back if the save fails.
  RevisionHistory kept = info.history;
  // The generator runs as an argument, so the stream is completely written before
  // finish_replacement starts and closes it.
  StatusWord status =
      finish_replacement(ws, path, out, generate_page_source(ws, info, request, out));
  // Nothing was saved: the history entry waits for the next save.
  if (status != kOk) info.history = std::move(kept);
  if (!request.checkpoint) hide_working(ws.ui);
  return status;
}

}  // namespace lp
