#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "page/change_report.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "pagefiles/page_file_state.h"
#include "platform/posix_database_locker.h"
#include "shell/recording_ui_port.h"
#include "shell/scratch_dir.h"

namespace lp::test {

// Settings of a small workspace in `dir`: lesson pages 1 : 999, popups
// 2000 : 2999, steps numbered across pages, a checkpoint every minute.
InitSettings page_file_settings(const std::filesystem::path& dir);

std::string file_text(const std::filesystem::path& path);
void write_text(const std::filesystem::path& path, const std::string& text);

// The step numbers of the TEXT records of a source file, in file order.
std::vector<int> file_step_numbers(const std::string& source);
// The digits each step box's text starts with in the text rows, in order.
std::vector<int> shown_step_numbers(const std::string& source);

// A workspace assembled as the editor and lptool assemble it: lpdb.dat
// opened at start-up, the page lifecycle behind the dispatcher.
class PageFilesTest : public ::testing::Test {
 protected:
  using Adjust = void (*)(InitSettings&);
  // `adjust` changes the settings of page_file_settings.
  explicit PageFilesTest(Adjust adjust = nullptr);

  ScratchDir dir;
  InitSettings settings;
  RecordingUiPort ui;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws;
  PageFileState state;
  ChangeReport report;

  Workspace& w() { return *ws; }
  // A workspace on the same files (as a later run of the program).
  void restart();

  // Lesson and page flows of the index screens, through the dispatcher.
  void make_lesson(int slot, const std::string& title);
  void open_lesson(int slot);
  void make_page(int position, const std::string& title);
  StatusWord open_page(int position, const std::string& stamp = " ");
  // A lesson at `slot` whose pages hold these numbers of steps, every page
  // saved once; no page is open afterwards.
  void make_lesson_with_steps(int slot, const std::vector<int>& steps);

  // Editing the open page through the dispatcher.
  void add_steps(int count);
  void type_at(int column, int row, const std::string& text);
  // A popup box for popup page `number` with its window at (x, y), 12 x 6.
  TEXTBOX& add_popup_box(int column, int row, int number, int x = 20, int y = 10);
  // The open page as a source file at `path` (any directory).
  void write_page_to(const std::filesystem::path& path);
  StatusWord store();

  std::string src(int number) const;  // SRCPATH page%4.4d.src
  std::string companion(int number, const std::string& extension) const;
  bool exists(const std::string& path) const { return std::filesystem::exists(path); }
  int page_number(int position);
  std::vector<int> step_numbers_of(int position);
};

}  // namespace lp::test
