#pragma once
#include "lpdb/disk_port.h"

namespace lp {

// fsync() of files and directories, sync() of everything and link(): what
// makes a save survive a power loss.
class PosixDisk : public DiskPort {
 public:
  bool sync_file(const std::string& path) override;
  bool sync_directory(const std::string& directory) override;
  bool sync_all() override;
  bool link(const std::string& existing, const std::string& new_name) override;
};

}  // namespace lp
