/*
 * Sets up the scratch database and workspace on which the listing tests run, and gives them
 * helpers to create lessons and pages and to compare listings. The constructor opens the database
 * and installs a hook that stands in for opening a lesson page, noting each position in opened.
 * Tests create a lesson first, then its pages, then write page sources, as each step works on what
 * the one before stored. Slots and positions count from 0 throughout.
 */
#include "listings/listing_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_open.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "page/dispatch.h"
#include "source/golden_pages.h"
#include "source/source_writer.h"

namespace lp::test {
namespace {

// Replaces the list by a single range; both ends must fit in 16 unsigned bits.
void set_range(PageRangeList& list, int low, int high) {
  list.ranges[0] = {static_cast<std::uint16_t>(low), static_cast<std::uint16_t>(high)};
  list.count = 1;
}

// The paths end with a slash because file names are appended directly. The directories for the
// database and the sources are created here, the one for FRDBPATH is only named.
InitSettings listing_settings(const std::filesystem::path& dir) {
  InitSettings s;
  s.LPDBPATH = (dir / "db").string() + "/";
  s.SRCPATH = (dir / "src").string() + "/";
  s.FRDBPATH = (dir / "frdb").string() + "/";
  std::filesystem::create_directories(dir / "db");
  std::filesystem::create_directories(dir / "src");
  set_range(s.LessonRangeList, 1, 999);
  set_range(s.PopupRangeList, 2000, 2999);
  s.flags.MULTI_PAGE = true;
  s.MAX_LESSON = 5;
  return s;
}

// What the page lifecycle's Lesson page/Modify does for a listing: the
// entry becomes current and the page is read from its source file.
StatusWord open_as_read(Workspace& ws, PageSourceInfo& info, PopupTable& popups, int position) {
  if (StatusWord status = open_page_entry(ws.lpdb, ws.lesson, position); status != kOk)
    return status;
  // The earlier page is released before the new one is read into the same place.
  release_page(ws);
  std::string path = page_source_name(ws.settings, ws.lesson.CurrentPageNumber());
  return read_page_source(ws, path, ws.page(), info, popups) == 0 ? kOk : StatusWord{6};
}

}  // namespace

// Read in binary so that \r\n stays visible to the comparison. A file that cannot be opened gives
// an empty string, not an error.
std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::filesystem::path expected_listing(const std::string& name) {
  return std::filesystem::path(LP_FIXTURES_DIR) / "listings" / name;
}

void expect_listing(const std::filesystem::path& written, const std::string& expected_name,
                    const std::filesystem::path& scratch) {
  std::string text = file_text(written);
  const std::string dir = scratch.string();
  // The scratch directory differs from run to run, so each occurrence becomes <dir>: a path ending
  // in /db/ turns into <dir>/db/.
  for (std::size_t at = text.find(dir); at != std::string::npos; at = text.find(dir, at)) {
    text.replace(at, dir.size(), "<dir>");
  }
  // An update run writes the expected file first, so the comparison below then succeeds by itself.
  if (std::getenv("LP_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(expected_listing(expected_name), std::ios::binary) << text;
  }
  EXPECT_EQ(text, file_text(expected_listing(expected_name))) << expected_name;
}

std::tm listing_moment() {
  std::tm t = golden::golden_moment();
  t.tm_sec = 30;
  return t;
}

// The settings are built from the scratch path, so dir has to be constructed before them.
ListingTest::ListingTest() : settings(listing_settings(dir.path())) {
  ws = std::make_unique<Workspace>(settings, ui, locker);
  golden::add_golden_catalog(ws->catalog);
  // A constructor cannot use ASSERT, so a database that fails to open is reported here and the
  // test still runs.
  EXPECT_EQ(open_lpdb(ws->lpdb, ws->lesson, ws->state.flags, ui, ws->settings), kOk);
  ws->hooks.modify_lesson_page = [this](Workspace& w, std::int16_t position, const std::string&) {
    opened.push_back(position);
    return open_as_read(w, info, popups, position);
  };
}

ListingTest::~ListingTest() {
  // The workspace goes first, while the ui, the locker and the scratch directory it works with
  // still exist.
  ws.reset();
}

StatusWord ListingTest::create_lesson(int slot, const std::string& title, std::int16_t flags) {
  LessonEntry entry;
  entry.title.assign(title);
  entry.user.assign("ANNA");
  entry.date.assign("Mar 07 2024");
  entry.flags = flags;
  return dispatch(w(), action::kCreate, object_kind::kLesson, static_cast<std::int16_t>(slot),
                  &entry);
}

// Makes the lesson current, since its page count gives the position: a new page goes to the end.
int ListingTest::create_page(int slot, const std::string& title) {
  EXPECT_EQ(dispatch(w(), action::kModify, object_kind::kLesson, static_cast<std::int16_t>(slot)),
            kOk);
  PageEntry entry;
  entry.title.assign(title);
  auto position = static_cast<std::int16_t>(w().lesson.lesson.page_count);
  EXPECT_EQ(dispatch(w(), action::kCreate, object_kind::kLessonPage, position, &entry), kOk);
  // The number is given on creation, so the entry is read back to learn it.
  PageEntry made;
  EXPECT_EQ(read_page(w().lpdb, w().lesson, position, made), kOk);
  return page_number_of(made.number);
}

// The build function fills an emptied current page, which is written to the page's source file and
// released again.
void ListingTest::write_page(int slot, int position, const std::function<void(Workspace&)>& build) {
  ASSERT_EQ(dispatch(w(), action::kModify, object_kind::kLesson, static_cast<std::int16_t>(slot)),
            kOk);
  ASSERT_EQ(open_page_entry(w().lpdb, w().lesson, position), kOk);
  release_page(w());
  build(w());
  SourceWriteRequest request;
  request.file_page = static_cast<std::int16_t>(w().lesson.CurrentPageNumber());
  // The head numbers from 1: slot 0, position 1 is written as lesson 1, page 2.
  request.lesson = static_cast<std::int16_t>(slot + 1);
  request.header_page = static_cast<std::int16_t>(position + 1);
  PageSourceInfo written;
  ASSERT_EQ(write_page_source(w(), written, request), kOk);
  release_page(w());
}

}  // namespace lp::test
