#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

namespace lp::ui {

// Only one editor runs at a time for a user: a lock file in the temporary
// directory, released when the program ends (or found stale after a crash).
class InstanceLock {
 public:
  explicit InstanceLock(const QString& path = defaultPath());

  // False when another instance holds the lock.
  bool acquire();

  static QString defaultPath();

 private:
  std::unique_ptr<QLockFile> lock_;
};

inline constexpr const char* kAlreadyRunningText = "An instance of the Editor is running already";

// The box shown when the lock is held: OK only, no icon, no title.
void showAlreadyRunningBox();

}  // namespace lp::ui
