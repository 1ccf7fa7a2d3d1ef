/*
 * Keeps one scratch file on disk: create first removes the file from an earlier call, and a
 * non-empty path_ marks that there is something to delete, so repeated remove calls are harmless.
 */
#include "page/cdb_scratch.h"

#include <fstream>
#include <system_error>

#include "shell/message_numbers.h"

namespace lp {

StatusWord CdbScratchFile::create(const std::filesystem::path& directory) {
  remove();
  std::filesystem::path path = directory / "cdb.tmp";
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return msg::kErrorOpeningFile;
  file.close();
  std::error_code error;
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
      std::filesystem::perm_options::replace, error);
  // Recorded once the open has succeeded, so a failed create leaves path_ empty.
  path_ = std::move(path);
  return kOk;
}

void CdbScratchFile::remove() {
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::remove(path_, error);
  path_.clear();
}

}  // namespace lp
