#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lpdb/database_lock.h"
#include "page/change_report.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"

namespace lp::test {

std::filesystem::path fresh_directory(const std::string& name);

// A workspace on a 40 x 64 text page (55 usable columns), cursor at the
// top left, nothing on it; the database is not opened.
class PageTest : public ::testing::Test {
 protected:
  PageTest();
  explicit PageTest(InitSettings settings);

  RecordingUiPort ui;
  FreeLocker locker;
  std::unique_ptr<Workspace> ws;
  ChangeReport report;

  Workspace& w() { return *ws; }
  PageRecord& page() { return ws->page(); }
  void reset(InitSettings settings);

  // Cursor to the absolute cell (text pages keep the top row).
  void cursor_to(int column, int row);
  // Types the text through the dispatcher at the cursor.
  StatusWord type(std::string_view text);
  StatusWord key(int character);
  StatusWord move(int virtual_key);
  StatusWord click(int column, int row);
  StatusWord exercise(ActionCode action, std::int16_t argument = 0);

  // A text box with one line per text at (column, row), inserted directly.
  TEXTBOX& place_text(int column, int row, const std::vector<std::string>& lines,
                      ObjectKind kind = 0);
  // A step box made through Exercise/Create at the cell.
  TEXTBOX& create_step_at(int row, int request = 14);

  std::vector<std::string> texts(const TEXTBOX& box, bool right = false) const;
  std::vector<const TEXTBOX*> boxes() const;
  std::vector<int> box_rows() const;
  std::vector<int> step_numbers() const;
  std::vector<std::string> box_texts() const { return ui.texts(); }
};

InitSettings default_settings();

// The settings of a workspace whose database lives in `directory`.
InitSettings database_settings(const std::filesystem::path& directory);

// Opens lpdb.dat in a fresh directory and makes lesson 0 with one page per
// entry of `steps` (each page's step count), the page at `current` open.
void open_lesson_pages(Workspace& ws, const std::vector<int>& steps, int current);

}  // namespace lp::test
