#pragma once
#include <string>

namespace lp {

// The file operations that make a save durable and keep an old file under a
// second name. Every name change of a safe save goes through here, so that a
// test can stop or fail the program at each one. The standard form renames,
// links and removes through the standard library and cannot sync; the
// platform layer adds the syncs.
class DiskPort {
 public:
  virtual ~DiskPort() = default;

  // The file's data is on the disk.
  virtual bool sync_file(const std::string& path);
  // The names made or removed in the directory are on the disk.
  virtual bool sync_directory(const std::string& directory);
  // Everything written so far is on the disk: the durability point of a batch.
  virtual bool sync_all();
  // A second name for an existing file; false where links are not possible.
  virtual bool link(const std::string& existing, const std::string& new_name);
  // Replaces `to` by `from` in one step.
  virtual bool rename(const std::string& from, const std::string& to);
  // True when the name is gone afterwards (also when it never existed).
  virtual bool remove(const std::string& path);
};

// The directory part of a path ("." for a bare name), as sync_directory takes it.
std::string directory_of(const std::string& path);

}  // namespace lp
