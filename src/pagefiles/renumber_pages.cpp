// Pages saved again so that their step numbers follow those before them.
#include "lpdb/lesson_ops.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "page/steps.h"
#include "page/workspace.h"
#include "pagefiles/checkpoint.h"
#include "pagefiles/page_lifecycle.h"
#include "shell/boxes.h"
#include "source/source_writer.h"

namespace lp {
namespace {

// The page must already be current, since the request takes its numbers from ws.lesson. The steps
// in memory are renumbered before the file is written with `offset` as its base.
StatusWord write_renumbered(Workspace& ws, PageFileState& state, int offset) {
  renumber_from(ws, ws.main_page.step_list.steps, nullptr);
  SourceWriteRequest request = current_page_request(ws.lesson);
  request.renumber_base = offset;
  return write_page_source(ws, state.main_info, request);
}

}  // namespace

StatusWord renumber_pages_from(Workspace& ws, PageFileState& state, int first, int offset,
                               const std::function<std::string(int position)>& caption) {
  StatusWord result = kOk;
  int count = ws.lesson.lesson.page_count;
  // A failed page does not stop the run, and the first error is the one returned. The base grows
  // by each entry's step count: from 12, pages of 3 and 5 steps are written with 12 and 15, and
  // the next gets 20.
  for (int position = first; position < count; ++position) {
    PageEntry entry;
    StatusWord status = read_page(ws.lpdb, ws.lesson, position, entry);
    show_working(ws.ui, caption(position));
    std::string blank = " ";
    if (status == kOk) status = modify_lesson_page(ws, state, position, &blank);
    if (status == kOk) status = write_renumbered(ws, state, offset);
    if (result == kOk) result = status;
    offset += entry.steps;
  }
  if (first < count) hide_working(ws.ui);
  return result;
}

StatusWord reprocess_pages(Workspace& ws, PageFileState& state, int position) {
  // Leaves before the release below, so the current page stays open when steps are not numbered
  // across pages.
  if (!steps_across_pages(ws)) return kOk;
  int offset = steps_before_page(ws.lpdb, ws.lesson, position);
  StatusWord status = renumber_pages_from(ws, state, position, offset, [&ws](int at) {
    PageEntry entry;
    read_page(ws.lpdb, ws.lesson, at, entry);
    return "Reprocessing page " + std::to_string(page_number_of(entry.number));
  });
  // Back on the Sub-Index: no page is current.
  release_page(ws);
  ws.lesson.CurrentPageIndex = -1;
  return status;
}

// The page is made current first, because save_page writes whatever page is current. A copy that
// cannot be read is shown to the user, but the page is still saved and the result is that of the
// save.
StatusWord fill_pasted_page(Workspace& ws, PageFileState& state, int position, int old_number,
                            const std::string& stamp) {
  StatusWord status = modify_lesson_page(ws, state, position, &stamp);
  if (status != kOk) return status;
  std::string copy = page_copy_name(ws.settings, old_number);
  StatusWord read = get_page_file(ws, state, copy);
  if (read != kOk) show_error(ws.ui, read, copy);
  return save_page(ws, state);
}

}  // namespace lp
