#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lpdb/lesson_context.h"
#include "lpdb/lpdb.h"
#include "lpdb/lpdb_open.h"
#include "platform/posix_database_locker.h"
#include "shell/editor_flags.h"
#include "shell/init_settings.h"
#include "shell/recording_ui_port.h"

namespace lp::test {

using Bytes = std::vector<std::uint8_t>;

// A fresh directory under $LP_TEST_TMPDIR (or the system's temporary
// directory) for one test, removed at its end.
std::filesystem::path fresh_directory();

Bytes read_file(const std::filesystem::path& path);
std::string read_text(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& text);

// Little-endian writers for hand-built expected bytes.
void put16(Bytes& bytes, std::size_t offset, int value);
void put32(Bytes& bytes, std::size_t offset, std::int64_t value);
void put_text(Bytes& bytes, std::size_t offset, const std::string& text);

void set_range(PageRangeList& list, int slot, int low, int high);

// Settings of a small workspace in `dir`: lesson pages 1 : 999, popups
// 2000 : 2999, database and sources in their own folders.
InitSettings workspace_settings(const std::filesystem::path& dir);

// One open database per test, with the state the workspace keeps beside
// it. Every database a test leaves must pass the check.
class LpdbTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = fresh_directory();
  InitSettings settings = workspace_settings(dir);
  PosixDatabaseLocker locker;
  RecordingUiPort ui;
  LessonContext context;
  EditorFlags flags = 0;
  std::unique_ptr<Lpdb> db;

  ~LpdbTest() override;
  void TearDown() override;

  StatusWord open();
  void reopen(const InitSettings& changed);
  void close() { db.reset(); }

  std::string lpdb_file() const { return settings.LPDBPATH + "lpdb.dat"; }
  std::string source(int number) const;

  LessonEntry lesson_entry(const std::string& title, std::int16_t lesson_flags = 0) const;
  // As the index screens create a lesson and a page (each one transaction).
  StatusWord create_lesson(int slot, const std::string& title, std::int16_t lesson_flags = 0);
  StatusWord create_page(int slot, int position, const std::string& title,
                         int number = kAllocateNumber);
  StatusWord remove_page(int slot, int position);
  LessonEntry lesson(int slot);
  PageEntry page(int slot, int position);
  std::vector<int> page_numbers(int slot);
  void expect_sound();
};

}  // namespace lp::test
