#pragma once
#include <memory>
#include <string>

namespace lp {

// An operating-system lock held while the object lives. The lock goes with
// the process, so a program that dies leaves nothing locked.
class DatabaseLock {
 public:
  virtual ~DatabaseLock() = default;
};

enum class LockResult { Locked, InUse, Failed };

// Takes the lock of a database directory; the platform layer implements it.
class DatabaseLocker {
 public:
  virtual ~DatabaseLocker() = default;
  virtual LockResult lock(const std::string& lock_path, std::unique_ptr<DatabaseLock>& held) = 0;
};

}  // namespace lp
