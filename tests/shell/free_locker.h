#pragma once
#include <memory>
#include <string>

#include "lpdb/database_lock.h"

namespace lp::test {

// Locks nothing: each test or fuzz run has files of its own.
class FreeLocker : public DatabaseLocker {
 public:
  LockResult lock(const std::string&, std::unique_ptr<DatabaseLock>& held) override {
    held = std::make_unique<DatabaseLock>();
    return LockResult::Locked;
  }
};

}  // namespace lp::test
