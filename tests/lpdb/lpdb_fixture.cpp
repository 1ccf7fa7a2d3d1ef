/*
 * Builds a small workspace in a scratch directory and runs the database tests against it. A test
 * calls open(), which creates an Lpdb on the current settings, and then works through wrappers
 * that go by slot and position. The wrappers share one context and one set of editor flags, so
 * creating or removing a page changes which lesson is open. At the end TearDown checks a database
 * that is still open, and the destructor then drops it and removes the directory. The free
 * functions read and write whole files and lay out expected bytes by hand.
 */
#include "lpdb/lpdb_fixture.h"

#include <fstream>
#include <iterator>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_check.h"
#include "lpdb/page_ops.h"
#include "shell/scratch_dir.h"

namespace lp::test {

std::filesystem::path fresh_directory() {
  return make_scratch_directory();
}

// A file that cannot be opened gives an empty result and no failure, so a test that cares about
// existence has to check it separately.
Bytes read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string read_text(const std::filesystem::path& path) {
  Bytes bytes = read_file(path);
  return std::string(bytes.begin(), bytes.end());
}

// Replaces any earlier content. Binary mode keeps line ends as they are given.
void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Writes the low byte first: 0x1234 becomes 34 12. The buffer must already be long enough, because
// at() throws past its end.
void put16(Bytes& bytes, std::size_t offset, int value) {
  bytes.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
  bytes.at(offset + 1) = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// 0x01020304 becomes 04 03 02 01; bits above the lowest 32 are dropped.
void put32(Bytes& bytes, std::size_t offset, std::int64_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes.at(offset + i) = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

// Writes the characters alone, with no terminating zero and no padding.
void put_text(Bytes& bytes, std::size_t offset, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    bytes.at(offset + i) = static_cast<std::uint8_t>(text[i]);
}

void set_range(PageRangeList& list, int slot, int low, int high) {
  list.ranges[static_cast<std::size_t>(slot)] = {static_cast<std::uint16_t>(low),
                                                 static_cast<std::uint16_t>(high)};
  // The count grows to cover the slot and never shrinks: setting slot 2 of an empty list makes it
  // 3, so the slots below should be set too.
  list.count = std::max(list.count, slot + 1);
}

InitSettings workspace_settings(const std::filesystem::path& dir) {
  InitSettings s;
  // The paths need their closing "/" because file names are appended to them directly.
  s.LPDBPATH = (dir / "db").string() + "/";
  s.SRCPATH = (dir / "src").string() + "/";
  std::filesystem::create_directories(dir / "db");
  std::filesystem::create_directories(dir / "src");
  set_range(s.LessonRangeList, 0, 1, 999);
  set_range(s.PopupRangeList, 0, 2000, 2999);
  s.flags.MULTI_PAGE = true;
  return s;
}

LpdbTest::~LpdbTest() {
  // The database goes before its directory, so no file is removed under an open Lpdb. The error
  // code overload keeps a failed removal from throwing out of the destructor.
  db.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

void LpdbTest::TearDown() {
  // Skipped when the test closed the database or never got it open.
  if (db && db->is_open()) expect_sound();
}

void LpdbTest::expect_sound() {
  auto problems = check_lpdb(*db);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

StatusWord LpdbTest::open() {
  db = std::make_unique<Lpdb>(locker);
  return open_lpdb(*db, context, flags, ui, settings);
}

void LpdbTest::reopen(const InitSettings& changed) {
  // The old database is dropped before the settings change, so the new one never competes with it
  // for the same file.
  db.reset();
  settings = changed;
  ASSERT_EQ(open(), kOk);
}

std::string LpdbTest::source(int number) const {
  std::string digits = std::to_string(number);
  // Pads to four digits: 7 gives "page0007.src", while a longer number is left as it is.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return settings.SRCPATH + settings.PREFIX + "page" + digits + ".src";
}

LessonEntry LpdbTest::lesson_entry(const std::string& title, std::int16_t lesson_flags) const {
  LessonEntry entry;
  entry.title.assign(title);
  entry.user.assign("tester");
  entry.date.assign("Jan 02 2026");
  entry.flags = lesson_flags;
  return entry;
}

StatusWord LpdbTest::create_lesson(int slot, const std::string& title, std::int16_t lesson_flags) {
  return insert_lesson(*db, context, slot, lesson_entry(title, lesson_flags));
}

StatusWord LpdbTest::create_page(int slot, int position, const std::string& title, int number) {
  // The transaction spans all three steps. insert_page works on the lesson that open_lesson put
  // into the context, and update_lesson then stores that lesson in its slot, so the order cannot
  // change.
  Transaction transaction(*db);
  if (StatusWord status = open_lesson(*db, context, flags, slot); status != kOk) return status;
  PageEntry entry;
  entry.title.assign(title);
  entry.number = page_number_field(number);
  if (StatusWord status = insert_page(*db, context, flags, ui, position, entry); status != kOk)
    return status;
  return update_lesson(*db, context, slot);
}

StatusWord LpdbTest::remove_page(int slot, int position) {
  Transaction transaction(*db);
  if (StatusWord status = open_lesson(*db, context, flags, slot); status != kOk) return status;
  if (StatusWord status = delete_page(*db, context, ui, position); status != kOk) return status;
  return update_lesson(*db, context, slot);
}

LessonEntry LpdbTest::lesson(int slot) {
  LessonEntry entry;
  EXPECT_EQ(read_lesson(*db, slot, entry), kOk);
  return entry;
}

PageEntry LpdbTest::page(int slot, int position) {
  LessonEntry entry = lesson(slot);
  PageEntry out;
  // Reads the record through the offset in the stored lesson, without opening the lesson, so the
  // context stays untouched. The position must be below page_count; it is not checked here.
  EXPECT_EQ(db->read_record(entry.page_offsets[static_cast<std::size_t>(position)], out), kOk);
  return out;
}

std::vector<int> LpdbTest::page_numbers(int slot) {
  std::vector<int> numbers;
  LessonEntry entry = lesson(slot);
  for (int i = 0; i < entry.page_count; ++i)
    numbers.push_back(page_number_of(page(slot, i).number));
  return numbers;
}

}  // namespace lp::test
