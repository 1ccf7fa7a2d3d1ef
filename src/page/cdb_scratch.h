#pragma once
#include <filesystem>

#include "shell/status_word.h"

namespace lp {

// The empty scratch file "cdb.tmp" that exists while the editor runs.
class CdbScratchFile {
 public:
  CdbScratchFile() = default;
  CdbScratchFile(const CdbScratchFile&) = delete;
  CdbScratchFile& operator=(const CdbScratchFile&) = delete;
  ~CdbScratchFile() { remove(); }

  // Creates it empty in `directory` (owner read and write); 4 when it
  // cannot be created.
  StatusWord create(const std::filesystem::path& directory);
  // Deletes it (shutdown); nothing when it was not created.
  void remove();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace lp
