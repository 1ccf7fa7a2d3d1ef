#pragma once
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "page/workspace.h"
#include "platform/posix_database_locker.h"
#include "shell/recording_ui_port.h"
#include "shell/scratch_dir.h"
#include "source/page_source_info.h"
#include "source/pgsread.h"

namespace lp::test {

std::string file_text(const std::filesystem::path& path);
std::filesystem::path expected_listing(const std::string& name);
// Compares a written listing whole with its expected file, the scratch
// directory written as "<dir>"; LP_UPDATE_GOLDEN=1 rewrites the expected
// file (check it by hand).
void expect_listing(const std::filesystem::path& written, const std::string& expected_name,
                    const std::filesystem::path& scratch);

// The moment every listing of the tests is written at.
std::tm listing_moment();

// A workspace in a scratch directory with its lpdb.dat open and the nodes
// of the golden pages in its catalogue. Pages are opened as the page
// lifecycle opens them: their entry becomes current and their source file
// is read into the page.
class ListingTest : public ::testing::Test {
 protected:
  ListingTest();
  ~ListingTest() override;

  Workspace& w() { return *ws; }
  StatusWord create_lesson(int slot, const std::string& title, std::int16_t flags = 0);
  // A page at the end of lesson `slot`; answers its number.
  int create_page(int slot, const std::string& title);
  // Builds the page at `position` of lesson `slot` through the page model
  // and writes its source file.
  void write_page(int slot, int position, const std::function<void(Workspace&)>& build);
  std::string source_dir() const { return settings.SRCPATH; }

  ScratchDir dir;
  InitSettings settings;
  RecordingUiPort ui;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws;
  PageSourceInfo info;
  PopupTable popups;
  std::vector<int> opened;  // positions opened through Lesson page/Modify
};

}  // namespace lp::test
