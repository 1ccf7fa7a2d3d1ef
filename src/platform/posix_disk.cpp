#include "platform/posix_disk.h"

#include <fcntl.h>
#include <unistd.h>

namespace lp {
namespace {

// fsync() works on a descriptor opened for reading alone: it flushes the
// file, not the descriptor.
bool sync_path(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

bool PosixDisk::sync_file(const std::string& path) {
  return sync_path(path, 0);
}

bool PosixDisk::sync_directory(const std::string& directory) {
  return sync_path(directory, O_DIRECTORY);
}

bool PosixDisk::sync_all() {
  ::sync();
  return true;
}

bool PosixDisk::link(const std::string& existing, const std::string& new_name) {
  return ::link(existing.c_str(), new_name.c_str()) == 0;
}

}  // namespace lp
