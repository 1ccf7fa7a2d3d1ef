#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lpdb/database_lock.h"
#include "page/workspace.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"
#include "source/page_source_info.h"
#include "source/pgsread.h"

namespace lp::test {

// A fresh directory for the running test.
std::filesystem::path test_directory();

// The lines joined as a file writes them, each ended by "\r\n".
std::string crlf_file(const std::vector<std::string>& lines);

// A workspace on a 40 x 64 text page whose catalogue holds a few nodes:
// value inputs VAL_TEXT (type 1), VAL_REAL (7), VAL_BOOL (3), VAL_INT (4),
// VAL_LAT (5), VAL_BAD (type 10); a menu MENU_A whose items are the
// predefined sets SET_A, SET_B and the computation COMP_A.
class ReaderTest : public ::testing::Test {
 protected:
  ReaderTest();

  RecordingUiPort ui;
  FreeLocker locker;
  std::unique_ptr<Workspace> ws;
  PageSourceInfo info;
  PopupTable popups;

  Workspace& w() { return *ws; }
  PageRecord& page() { return ws->page(); }
  const CatalogEntry* node(std::string_view name) const;

  // Reads the lines (joined with "\r\n") as the file "page0123.src".
  int read(const std::vector<std::string>& lines);
  int read_bytes(std::string bytes);

  std::vector<const TEXTBOX*> boxes() const;
  std::vector<std::string> box_texts() const { return ui.texts(); }
};

// The texts of an area's lines, trailing blanks removed.
std::vector<std::string> trimmed_lines(const TEXTAREA* area);

// The lines of a current-layout text page around `records`: header, rows,
// TEXT records and then the directive lines.
std::vector<std::string> text_page(const std::vector<std::string>& rows,
                                   const std::vector<std::string>& text_records,
                                   const std::vector<std::string>& directives);

}  // namespace lp::test
