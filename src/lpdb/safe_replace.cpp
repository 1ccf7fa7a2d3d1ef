/*
 * Replaces files so that the old content stays reachable until the new is in place, and clears
 * leftovers of saves that were cut short. A replacement syncs the temporary file, keeps the old
 * one under the backup name, renames, syncs the directory and only then drops the backup. A batch
 * skips the single syncs and does one for all in finish().
 */
#include "lpdb/safe_replace.h"

#include <filesystem>
#include <system_error>

#include "lpdb/lpdb_layout.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

bool keep_old_as(DiskPort& disk, const std::string& path, const std::string& backup) {
  // A link only gives the stored file a second name, whereas a copy is new data and must be synced
  // before it counts as a backup.
  if (disk.link(path, backup)) return true;
  std::error_code error;
  fs::copy_file(path, backup, fs::copy_options::overwrite_existing, error);
  return !error && disk.sync_file(backup);
}

bool ends_with_suffix(const std::string& name) {
  std::string suffix = kTemporarySuffix;
  // A file named just like the suffix, with nothing before it, is not taken for a temporary.
  return name.size() > suffix.size() && name.ends_with(suffix);
}

void remove_temporaries_in(DiskPort& disk, const std::string& directory) {
  std::error_code error;
  fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), error);
  if (error) return;
  for (const auto& entry : it) {
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && ends_with_suffix(entry.path().filename().string()))
      disk.remove(entry.path().string());
  }
}

}  // namespace

std::string temporary_name_of(const std::string& path) {
  return path + kTemporarySuffix;
}

void SaveBatch::finish() {
  if (backups_.empty()) return;
  // The sync must precede the removals: until then the backups may be the only durable copies.
  disk_.sync_all();
  for (const auto& backup : backups_) disk_.remove(backup);
  backups_.clear();
}

bool replace_file_safely(DiskPort& disk, const std::string& temporary, const std::string& path,
                         const std::string& backup, bool keep_backup, SaveBatch* batch) {
  if (batch == nullptr && !disk.sync_file(temporary)) return false;
  std::error_code ignored;
  bool had_old = fs::exists(path, ignored);
  // An old backup would block the link, so the name is freed first.
  disk.remove(backup);
  // Without its backup the old file would be gone with the rename.
  if (had_old && !keep_old_as(disk, path, backup)) return false;
  if (!disk.rename(temporary, path)) return false;
  if (!had_old || keep_backup) return batch != nullptr || disk.sync_directory(directory_of(path));
  if (batch != nullptr) {
    batch->remove_later(backup);
    return true;
  }
  disk.sync_directory(directory_of(path));
  disk.remove(backup);
  return true;
}

void remove_stale_temporaries(DiskPort& disk, const InitSettings& settings) {
  remove_temporaries_in(disk, settings.SRCPATH);
  if (settings.LPDBPATH != settings.SRCPATH) remove_temporaries_in(disk, settings.LPDBPATH);
  std::error_code error;
  // The rebuild's work file does not carry the temporary suffix, so it is looked up by its own
  // name.
  if (fs::is_regular_file(lpdb_new_path(settings), error)) disk.remove(lpdb_new_path(settings));
}

}  // namespace lp
