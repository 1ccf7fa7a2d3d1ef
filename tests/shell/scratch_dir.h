#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace lp::test {

// A fresh directory for one test, under $LP_TEST_TMPDIR (or the system's
// temporary directory), removed again at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    const char* base = std::getenv("LP_TEST_TMPDIR");
    std::filesystem::path root = (base != nullptr && *base != '\0')
                                     ? std::filesystem::path(base)
                                     : std::filesystem::temp_directory_path();
    path_ = root / (test_name() + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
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

  static std::string test_name() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : name) {
      if (c == '/' || c == '\\') c = '_';
    }
    return name;
  }
};

}  // namespace lp::test
