/*
 * Takes an exclusive lock without waiting and passes its descriptor to an object whose destruction
 * closes it, ending the lock.
 */
#include "platform/posix_database_locker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace lp {
namespace {

class PosixDatabaseLock : public DatabaseLock {
 public:
  explicit PosixDatabaseLock(int fd) : fd_(fd) {}
  // A copy would close the same descriptor twice.
  PosixDatabaseLock(const PosixDatabaseLock&) = delete;
  PosixDatabaseLock& operator=(const PosixDatabaseLock&) = delete;
  ~PosixDatabaseLock() override { ::close(fd_); }

 private:
  int fd_;
};

}  // namespace

LockResult PosixDatabaseLocker::lock(const std::string& lock_path,
                                     std::unique_ptr<DatabaseLock>& held) {
  // O_CLOEXEC keeps a program started later from inheriting the descriptor and holding the lock
  // on.
  int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return LockResult::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close() may overwrite errno.
    int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? LockResult::InUse : LockResult::Failed;
  }
  held = std::make_unique<PosixDatabaseLock>(fd);
  return LockResult::Locked;
}

}  // namespace lp
