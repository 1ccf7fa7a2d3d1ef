/*
 * Builds the lesson directory in memory, a header followed by one table row for each slot that can
 * be read, and writes it to a listing file in one call. The path is worked out separately, so the
 * caller passes it in. The file is opened before the lessons are read.
 */
#include "listings/directory_listing.h"

#include "listings/listing_text.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/source_format.h"

namespace lp {
namespace {

// Blanks between the columns put the title at column 9, the user at 50 and the date at 66, counted
// from 0. A value longer than its column is not cut and pushes the rest of its row to the right.
std::string table_line(const std::string& number, const std::string& title, const std::string& user,
                       const std::string& date) {
  return padded(number, 8) + " " + padded(title, 40) + " " + padded(user, 15) + " " +
         padded(date, 15) + "\n";
}

std::string directory_text(Lpdb& db, const std::tm& moment) {
  std::string out = listing_header_line(moment) + "\n\n";
  out += sfmt<"%60s\n\n">("LESSON PLAN DIRECTORY");
  out += "  LOCATED IN LPDB : " + db.settings().LPDBPATH + "\n\n";
  out += "\n\n\n" + table_line("Lesson #", "TITLE", "USER", "DATE") + "\n";
  for (int slot = 0; slot < db.slot_count(); ++slot) {
    LessonEntry lesson;
    // A slot that fails to read is skipped without a message, whatever the reason. Numbers keep
    // following the slot, so the table can have gaps.
    if (read_lesson(db, slot, lesson) != kOk) continue;
    out += table_line(std::to_string(slot + 1), lesson.title.str(), lesson.user.str(),
                      lesson.date.str());
  }
  return out;
}

}  // namespace

std::string directory_listing_path(const InitSettings& settings, const std::string& name) {
  return settings.LPDBPATH + name;
}

StatusWord write_directory_listing(Lpdb& db, UiPort& ui, const std::string& path,
                                   const std::tm& moment) {
  ListingFile file(path);
  // The order of the two tests matters: the text is not built, and no lesson is read, when the
  // file did not open.
  if (!file.is_open() || !file.write(directory_text(db, moment))) {
    show_error(ui, msg::kErrorOpeningFile, path);
    return msg::kErrorOpeningFile;
  }
  return kOk;
}

}  // namespace lp
