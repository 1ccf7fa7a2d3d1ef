#pragma once
#include <memory>
#include <string>

#include "lpdb/disk_port.h"

namespace lp {

// An operating-system lock held while the object lives. The lock goes with
// the process, so a program that dies leaves nothing locked.
class DatabaseLock {
 public:
  virtual ~DatabaseLock() = default;
};

enum class LockResult { Locked, InUse, Failed };

// Takes the lock of a database directory and hands out the disk its files
// are saved through; the platform layer implements both. The standard disk
// cannot sync: it serves programs whose files need not survive a power loss.
class DatabaseLocker {
 public:
  virtual ~DatabaseLocker() = default;
  virtual LockResult lock(const std::string& lock_path, std::unique_ptr<DatabaseLock>& held) = 0;
  virtual DiskPort& disk() { return standard_disk_; }

 private:
  DiskPort standard_disk_;
};

}  // namespace lp
