/*
 * Writes the preview of one page or of a whole lesson. Each page is first opened through the
 * dispatcher, which makes it the workspace's current page, and page_section then takes its content
 * from there. The earlier current lesson or page is not restored afterwards. Errors are returned
 * as a status, and the installed hook is how the dispatcher gets here.
 */
#include "listings/write_listing.h"

#include <algorithm>

#include "listings/page_preview.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/message_numbers.h"
#include "source/source_format.h"

namespace lp {
namespace {

constexpr char kFormFeed = '\f';

StatusWord open_page(Workspace& ws, int position) {
  std::string stamp = " ";
  return dispatch(ws, action::kModify, object_kind::kLessonPage,
                  static_cast<std::int16_t>(position), &stamp);
}

StatusWord write_text(const std::string& path, const std::string& text) {
  ListingFile file(path);
  return file.is_open() && file.write(text) ? kOk : msg::kErrorOpeningFile;
}

StatusWord write_page_listing(Workspace& ws, int position, int flags, std::string& path,
                              const std::tm& moment) {
  if (StatusWord status = open_page(ws, position); status != kOk) return status;
  // The name needs the number of the page just opened, so it can't be built earlier. If opening
  // fails, `path` is left as it was.
  path = page_listing_path(ws.settings, ws.lesson.CurrentPageNumber());
  return write_text(path, page_section(ws, flags, moment));
}

StatusWord write_lesson_listing(Workspace& ws, int lesson, int flags, std::string& path,
                                const std::tm& moment) {
  StatusWord status =
      dispatch(ws, action::kModify, object_kind::kLesson, static_cast<std::int16_t>(lesson - 1));
  if (status != kOk) return status;
  path = lesson_listing_path(ws.settings, lesson);
  ListingFile file(path);
  if (!file.is_open()) return msg::kErrorOpeningFile;
  std::string text;
  // The stored count is held to the range 0 to kPagesPerLesson, so an odd value in the record
  // can't drive the loop too far.
  int pages = std::clamp<int>(ws.lesson.lesson.page_count, 0, kPagesPerLesson);
  for (int position = 0; position < pages; ++position) {
    StatusWord opened = open_page(ws, position);
    if (opened != kOk) {
      // The first failure is kept and returned at the end, while the remaining pages are still
      // listed.
      if (status == kOk) status = opened;
      continue;
    }
    // The form feed goes before a section, and only when there is text already. If the second of
    // three pages fails, the result is section, form feed, section, with no empty sheet and none
    // at the end.
    if (!text.empty()) text += kFormFeed;
    text += page_section(ws, flags, moment);
  }
  // A failed write takes precedence over a page status kept from the loop.
  if (!file.write(text)) return msg::kErrorOpeningFile;
  return status;
}

}  // namespace

std::string page_listing_path(const InitSettings& settings, int page_number) {
  return settings.SRCPATH + sfmt<"lpag%4.4d.lst">(page_number);
}

std::string lesson_listing_path(const InitSettings& settings, int lesson_number) {
  return settings.SRCPATH + sfmt<"lpln%4.4hd.lst">(lesson_number);
}

StatusWord write_listing(Workspace& ws, int item, int flags, std::string& path,
                         const std::tm& moment) {
  if (flags & listing_flag::kLesson) return write_lesson_listing(ws, item, flags, path, moment);
  return write_page_listing(ws, item, flags, path, moment);
}

void install_listing_hooks(Workspace& ws, ListingClock clock) {
  // The hook owns the clock and asks it once for each listing, not at installation. All sections
  // of a lesson therefore carry the same time.
  ws.hooks.write_listing = [clock = std::move(clock)](Workspace& w, std::int16_t number,
                                                      std::int16_t flags, std::string& path) {
    return write_listing(w, number, flags, path, clock());
  };
}

}  // namespace lp
