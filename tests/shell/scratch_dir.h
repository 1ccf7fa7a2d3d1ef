#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace lp::test {

// Where tests make their files: $LP_TEST_TMPDIR, or the system's temporary
// directory when it is unset or empty.
inline std::filesystem::path scratch_root() {
  const char* base = std::getenv("LP_TEST_TMPDIR");
  return (base != nullptr && *base != '\0') ? std::filesystem::path(base)
                                            : std::filesystem::temp_directory_path();
}

// "Suite.Name" of the running test, fit to be one file name.
inline std::string current_test_name() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  return name;
}

// A new directory under scratch_root() named after the running test; the
// caller removes it.
inline std::filesystem::path make_scratch_directory() {
  std::filesystem::path path =
      scratch_root() / (current_test_name() + "-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(path);
  return path;
}

// A fresh directory for one test, removed again at the end of the test.
class ScratchDir {
 public:
  ScratchDir() : path_(make_scratch_directory()) {}
  // A short name (`prefix` and six digits) for workspaces whose paths must
  // fit the settings' 80 characters; never one that exists already.
  explicit ScratchDir(std::string_view prefix) {
    std::filesystem::path root = scratch_root();
    std::filesystem::create_directories(root);
    do {
      path_ = root / (std::string(prefix) + std::to_string(std::random_device{}() % 1000000));
    } while (!std::filesystem::create_directory(path_));
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

  // Writes the bytes exactly as given and returns the file's path.
  std::filesystem::path write(const std::string& name, std::string_view bytes) const {
    std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace lp::test
