#pragma once
#include <memory>
#include <string>

#include "lpdb/database_lock.h"
#include "shell/ui_port.h"

namespace lp::bench {

// A lock that is always granted: benchmarks never share a database.
class NoLocker : public DatabaseLocker {
 public:
  LockResult lock(const std::string&, std::unique_ptr<DatabaseLock>& held) override {
    held = std::make_unique<DatabaseLock>();
    return LockResult::Locked;
  }
};

// A UI port that keeps nothing, so long runs do not grow a record.
class QuietUiPort : public UiPort {
 public:
  void show_box(BoxKind, const std::string&) override {}
  bool ask_yes_no(const std::string&) override { return false; }
  void beep() override {}

 protected:
  void working_begin() override {}
  void working_set_visible(bool) override {}
  void working_set_caption(const std::string&) override {}
  void working_end() override {}
};

}  // namespace lp::bench
