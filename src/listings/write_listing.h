#pragma once
#include <cstdint>
#include <ctime>
#include <string>

#include "listings/listing_text.h"
#include "shell/init_settings.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// "%slpag%4.4hd.lst" (SRCPATH, page number) and "%slpln%4.4hd.lst"
// (SRCPATH, lesson slot number from 1).
std::string page_listing_path(const InitSettings& settings, int page_number);
std::string lesson_listing_path(const InitSettings& settings, int lesson_number);

// The preview listing (dispatcher object 21). With listing_flag::kLesson
// `item` is a lesson slot number (from 1) and every page of the lesson gets
// a section, a form feed between two; otherwise `item` is a page position
// of the current lesson (from 0). Pages are opened as the Sub-Index opens
// them (Lesson page/Modify with the stamp " "). `path` receives the file's
// name as soon as it is known. Returns 0; the status of opening the lesson
// or a page (a page that cannot be opened gets no section, the others are
// still written); 4 when the file cannot be created or written. Nothing is
// shown here.
StatusWord write_listing(Workspace& ws, int item, int flags, std::string& path,
                         const std::tm& moment);

// Installs the listing pair of the dispatcher (object 21).
void install_listing_hooks(Workspace& ws, ListingClock clock = local_moment);

}  // namespace lp
