#pragma once
#include <functional>
#include <string>

#include "pagefiles/page_file_state.h"
#include "shell/message_numbers.h"
#include "shell/status_word.h"
#include "source/pgsread.h"
#include "source/source_writer.h"

namespace lp {

struct LessonContext;
struct Workspace;

// The status of a read_page_source result: 6 when the file could not be
// opened, 115 when it could not be read.
inline StatusWord page_read_status(int read) {
  if (read == 0) return kOk;
  return read == kSourceNotOpened ? msg::kCannotCreateNewFile : msg::kPageSourceCorrupted;
}

// Opens the page at `position` of the current lesson into the main page: its
// entry becomes the current one, a leftover checkpoint is offered (122 when
// the user cancels), and the page is loaded. `stamp` is the Plan title of a
// page that has no file yet; null when the caller has none.
StatusWord modify_lesson_page(Workspace& ws, PageFileState& state, int position,
                              const std::string* stamp);

// Reads page `number` into the main page, or makes a new page (title,
// source number, Plan title from the stamp) and writes its file at once
// unless a lesson is being pasted.
StatusWord load_page(Workspace& ws, PageFileState& state, int number, const std::string* stamp);

// Reads any page file into the current page, keeping the page's own
// source-number box (and during a lesson paste its title). While EditorFlags
// 0x0040 is set the file is popup material: its popups become new popup
// pages with copies of their files.
StatusWord get_page_file(Workspace& ws, PageFileState& state, const std::string& path);

// A write of the current page of the current lesson: its number in the file
// name, the lesson and its position in the head.
SourceWriteRequest current_page_request(const LessonContext& lesson);

// Saves the current page: titles, popup references and the page entry, the
// source file (or `output_name` under SRCPATH), then the step numbers of the
// following pages when they must follow.
StatusWord save_page(Workspace& ws, PageFileState& state, const std::string& output_name = {});

// The pages from `first` on are opened and written again with their steps
// numbered after `offset`; each shows `caption(position)` while it is done.
// Answers the first failure; the other pages are done all the same.
StatusWord renumber_pages_from(Workspace& ws, PageFileState& state, int first, int offset,
                               const std::function<std::string(int position)>& caption);

// After the page at `position` was deleted or cut: in a text lesson whose
// steps are numbered across pages every later page is saved again.
StatusWord reprocess_pages(Workspace& ws, PageFileState& state, int position);

// A page just inserted by a paste: opened with the stamp, the ".cpy" copy of
// `old_number` read into it (a failure shown with the copy's path) and saved.
StatusWord fill_pasted_page(Workspace& ws, PageFileState& state, int position, int old_number,
                            const std::string& stamp);

}  // namespace lp
