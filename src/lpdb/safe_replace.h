#pragma once
#include <string>
#include <vector>

#include "lpdb/disk_port.h"
#include "shell/init_settings.h"

namespace lp {

// Temporary files of safe saves end in this; opening the database removes
// those a killed program left.
inline constexpr const char* kTemporarySuffix = ".lptmp";

std::string temporary_name_of(const std::string& path);

// Batch work saves many files and makes them durable once: until finish(),
// the files are renamed into place without a sync and their backups stay.
class SaveBatch {
 public:
  explicit SaveBatch(DiskPort& disk) : disk_(disk) {}
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;
  ~SaveBatch() { finish(); }

  void remove_later(std::string backup) { backups_.push_back(std::move(backup)); }
  // Syncs everything, then removes the backups kept for the batch.
  void finish();

 private:
  DiskPort& disk_;
  std::vector<std::string> backups_;
};

// Puts the complete file `temporary` in the place of `path`; the file that
// stood there is kept as `backup` by a link (a copy where links fail) and
// removed again at the end unless `keep_backup`. `path` exists at every
// moment when it existed before. In a batch the syncs and the removal of
// the backup wait for the batch's end. False when the rename failed; the
// old file is then untouched.
bool replace_file_safely(DiskPort& disk, const std::string& temporary, const std::string& path,
                         const std::string& backup, bool keep_backup, SaveBatch* batch);

// Removes the temporary files of safe saves and a rebuild's work file that
// a killed program left in SRCPATH and LPDBPATH.
void remove_stale_temporaries(DiskPort& disk, const InitSettings& settings);

}  // namespace lp
