#pragma once
#include "lpdb/database_lock.h"
#include "platform/posix_disk.h"

namespace lp {

// An flock() on a lock file beside the database, held on its own open file
// description: other descriptors of the same file, or the database file
// being replaced by a rename, do not release it, and it ends with the
// process.
class PosixDatabaseLocker : public DatabaseLocker {
 public:
  LockResult lock(const std::string& lock_path, std::unique_ptr<DatabaseLock>& held) override;
  DiskPort& disk() override { return disk_; }

 private:
  PosixDisk disk_;
};

}  // namespace lp
