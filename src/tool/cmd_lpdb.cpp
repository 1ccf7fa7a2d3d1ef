// lptool lpdb info | lessons | pages N | check: lpdb.dat as start-up opens it.
#include <iostream>
#include <memory>

#include "lpdb/fault_box.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_check.h"
#include "lpdb/page_ops.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "tool/commands.h"
#include "tool/json_text.h"
#include "tool/json_value.h"
#include "tool/lpdb_session.h"

namespace lp::tool {
namespace {

// Prints the header of lpdb.dat, its lessons or the pages of one lesson as JSON, or lists the
// problems that a check of the database finds. Each subcommand's callback goes through
// with_session, which opens a session, calls the run function only if that worked, and folds the
// returned status into context.exit_code. The run functions read through session.db, and the page
// listing must also open a lesson before it can read that lesson's pages. Slots and positions
// count from 0 inside and from 1 in the output.
Json header_json(const LpdbHeader& h) {
  Json ranges = Json::array();
  // The count comes from the database, so it is held to 0..kRangeSlots before it is used as a
  // bound; a negative count gives an empty array instead of a read outside h.ranges.
  for (int i = 0; i < std::clamp<int>(h.range_count, 0, kRangeSlots); ++i) {
    const PageRange& r = h.ranges[static_cast<std::size_t>(i)];
    ranges.push_back(Json::array({r.low, r.high}));
  }
  return Json{{"slot_count", h.slot_count},
              {"max_pages", h.max_pages},
              {"lowest", h.lowest},
              {"highest", h.highest},
              {"marker", latin1_to_utf8(h.marker.str())},
              {"directory_offset", h.directory_offset},
              {"ranges", ranges},
              {"scale_table_offset", h.scale_table_offset},
              {"scale_capacity", h.scale_capacity},
              {"scale_count", h.scale_count},
              {"popup_table_offset", h.popup_table_offset},
              {"popup_count", h.popup_count},
              {"popup_capacity", h.popup_capacity},
              {"popup_low", h.popup_low},
              {"popup_high", h.popup_high},
              {"popup_bitmap_offset", h.popup_bitmap_offset}};
}

// The stored text is Latin-1 and JSON needs UTF-8, hence the conversions. Slot 0 is printed as
// lesson 1. A profile_page of 0 means that there is none and becomes null, so page_number_of is
// called for nonzero values only.
Json lesson_json(int slot, const LessonEntry& lesson) {
  Json profile =
      lesson.profile_page != 0 ? Json(page_number_of(lesson.profile_page)) : Json(nullptr);
  return Json{{"lesson", slot + 1},
              {"title", latin1_to_utf8(lesson.title.str())},
              {"user", latin1_to_utf8(lesson.user.str())},
              {"date", latin1_to_utf8(lesson.date.str())},
              {"flags", lesson.flags},
              {"pages", lesson.page_count},
              {"profile_page", profile}};
}

Json page_json(int position, const PageEntry& page) {
  Json popups = Json::array();
  // Clamped like the ranges of the header, so that a bad popup_count cannot index past
  // page.popups.
  for (int i = 0; i < std::clamp<int>(page.popup_count, 0, kPopupsPerPage); ++i)
    popups.push_back(page_number_of(page.popups[static_cast<std::size_t>(i)]));
  return Json{{"position", position + 1},
              {"title", latin1_to_utf8(page.title.str())},
              {"number", page_number_of(page.number)},
              {"steps", page.steps},
              {"popups", popups}};
}

int run_info(LpdbSession& session) {
  std::cout << header_json(session.db.header()).dump(2) << '\n';
  return kOk;
}

int run_lessons(LpdbSession& session) {
  Json lessons = Json::array();
  for (int slot = 0; slot < session.db.slot_count(); ++slot) {
    LessonEntry lesson;
    // A slot that cannot be read is left out without a message. The printed numbers can therefore
    // have gaps: if slots 0 and 2 are readable and slot 1 is not, the lessons are 1 and 3.
    if (read_lesson(session.db, slot, lesson) == kOk) lessons.push_back(lesson_json(slot, lesson));
  }
  std::cout << lessons.dump(2) << '\n';
  return kOk;
}

int run_pages(ToolContext& context, LpdbSession& session, int number) {
  int slot = slot_of(session, number);
  if (slot < 0) return msg::kSelectItemToModify;
  // Opening the lesson fills session.lesson, which supplies both the page_count that bounds the
  // loop below and the lesson argument of read_page.
  if (StatusWord status = open_lesson(session.db, session.lesson, session.flags, slot);
      status != kOk)
    return status;
  Json pages = Json::array();
  for (int position = 0; position < session.lesson.lesson.page_count; ++position) {
    PageEntry page;
    StatusWord status = read_page(session.db, session.lesson, position, page);
    // A failed read is reported but does not end the listing, and the position still gets its
    // entry, so the array has one element for each position of the lesson.
    if (status != kOk) show_error(context.console(), status);
    pages.push_back(page_json(position, page));
  }
  std::cout << pages.dump(2) << '\n';
  return kOk;
}

int run_check(ToolContext& context, LpdbSession& session) {
  auto problems = check_lpdb(session.db);
  for (const auto& problem : problems) std::cout << latin1_to_utf8(problem) << '\n';
  if (problems.empty()) std::cout << "ok\n";
  // Problems found are a result of the check and not a failed command: the exit code is set here
  // while kOk is returned, so with_session shows no message for them.
  context.exit_code = problems.empty() ? 0 : 1;
  return kOk;
}

template <class Run>
void with_session(ToolContext& context, Run run) {
  LpdbSession session(context);
  StatusWord status = open_session(context, session);
  if (status == kOk) {
    // A status from run is shown here, while session.db is still open. When open_session fails,
    // run is skipped and only the exit code is affected.
    status = static_cast<StatusWord>(run(session));
    if (status != kOk) show_status(context.console(), session.db, status);
  }
  // The maximum keeps an exit code that run has already set: after a check with problems it is 1,
  // and the kOk status cannot lower it.
  context.exit_code = std::max(context.exit_code, context.exit_for(status));
}

}  // namespace

void add_lpdb_command(ToolCommand& app, ToolContext& context) {
  auto* lpdb = app.add_subcommand("lpdb", "inspect and verify lpdb.dat");
  lpdb->require_subcommand(1);
  lpdb->add_subcommand("info", "the header as JSON")->callback([&context] {
    with_session(context, [](LpdbSession& s) { return run_info(s); });
  });
  lpdb->add_subcommand("lessons", "the lessons as JSON")->callback([&context] {
    with_session(context, [](LpdbSession& s) { return run_lessons(s); });
  });
  auto* pages = lpdb->add_subcommand("pages", "the pages of lesson N as JSON");
  // The parser writes the number after this function has returned, so it lives on the heap, and
  // the callback's copy of the pointer keeps it alive. The context is captured by reference and
  // must outlive the parse.
  auto number = std::make_shared<int>(0);
  pages->add_option("N", *number, "lesson number (1-based)")->required();
  pages->callback([&context, number] {
    with_session(context, [&](LpdbSession& s) { return run_pages(context, s, *number); });
  });
  lpdb->add_subcommand("check", "verify the invariants; exit 1 on any problem")
      ->callback([&context] {
        with_session(context, [&](LpdbSession& s) { return run_check(context, s); });
      });
}

}  // namespace lp::tool
