/*
 * Standard-library form of the disk operations: the three syncs only report success, and the name
 * changes turn a filesystem error into false instead of an exception.
 */
#include "lpdb/disk_port.h"

#include <filesystem>
#include <system_error>

namespace lp {

namespace fs = std::filesystem;

bool DiskPort::sync_file(const std::string&) {
  return true;
}

bool DiskPort::sync_directory(const std::string&) {
  return true;
}

bool DiskPort::sync_all() {
  return true;
}

bool DiskPort::link(const std::string& existing, const std::string& new_name) {
  std::error_code error;
  fs::create_hard_link(existing, new_name, error);
  return !error;
}

bool DiskPort::rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool DiskPort::remove(const std::string& path) {
  std::error_code error;
  // A name that does not exist sets no error here, so a missing file counts as removed.
  fs::remove(path, error);
  return !error;
}

std::string directory_of(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace lp
