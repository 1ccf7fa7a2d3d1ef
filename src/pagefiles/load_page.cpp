// Opening a page of the current lesson and loading it into the main page.
#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "page/workspace.h"
#include "pagefiles/checkpoint.h"
#include "pagefiles/new_page.h"
#include "pagefiles/page_lifecycle.h"
#include "pagefiles/profile_consistency.h"
#include "profile/profile_arrows.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/pgsread.h"
#include "source/source_writer.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

void reset_view_origin(PageView& view) {
  view.top_row = 0;
  view.left_column = 0;
  view.cursor_x = 0;
  view.cursor_y = 0;
}

// A missing file, a size that cannot be read and an empty file all count as no content, so
// load_page treats a zero-byte source like a page without a file.
bool has_content(const std::string& path) {
  std::error_code error;
  auto size = fs::file_size(path, error);
  return !error && size > 0;
}

// A save that died between its renames (or an older program's) can leave
// the page only under its backup name: the backup is the page.
void restore_lost_source(Workspace& ws, const std::string& path) {
  std::string backup = backup_path_of(path).string();
  // The backup is used only when the source has no content and the backup has some; a backup
  // beside a good source is left alone.
  if (has_content(path) || !has_content(backup)) return;
  if (!ws.lpdb.disk().rename(backup, path)) return;
  show_warning(ws.ui, msg::kDetailOnly, "Page file restored from its backup: " + path);
}

bool checkpoint_offered(const Workspace& ws, const PageFileState& state,
                        const std::string& checkpoint) {
  std::error_code ignored;
  // The question is held back while a renumbering is pending or a checkpoint is being written. A
  // failed lookup counts as no checkpoint.
  return !state.RenumberPending && !ws.lesson.writing_checkpoint && ws.settings.AUTOSAVE > 0 &&
         fs::exists(checkpoint, ignored);
}

// A profile page shows its graph from STROW on, and each arrow belongs to
// the box its first point lies in.
void set_up_profile_page(Workspace& ws) {
  // STROW 5 gives top_row 4. This has to follow load_page's reset of the view, which would put the
  // row back to 0.
  ws.main_page.view.top_row = static_cast<std::int16_t>(ws.settings.PROF_ATTRIB.AREA.STROW - 1);
  link_arrows_to_boxes(ws);
}

}  // namespace

StatusWord modify_lesson_page(Workspace& ws, PageFileState& state, int position,
                              const std::string* stamp) {
  LessonContext& lesson = ws.lesson;
  // Positions count from 0: with page_count 3, positions 0 to 2 are accepted.
  if (position < 0 || position >= lesson.lesson.page_count) return msg::kLessonDoesNotExist;
  reset_view_origin(ws.main_page.view);
  // Makes the entry current, so it must come before CurrentPageNumber is asked for the names
  // below.
  if (StatusWord status = open_page_entry(ws.lpdb, lesson, position); status != kOk) return status;
  if (ws.state.flags & editor_flag::kOnePageLessons) {
    // Without the stamp, a page made new here gets no Plan title box.
    stamp = nullptr;
  } else if (!stamp) {
    // A missing stamp is reported, but the page is still opened.
    show_error(ws.ui, msg::kUnexpectedResult, "modify_lesson_page");
  }
  int number = lesson.CurrentPageNumber();
  std::string checkpoint = page_checkpoint_name(ws.settings, number);
  // On Use the checkpoint has already been renamed to the source name when load_page runs, so the
  // normal read picks it up. Discard goes on to load the existing source.
  if (checkpoint_offered(ws, state, checkpoint) &&
      checkpoint_question(ws, state, checkpoint, page_source_name(ws.settings, number)) ==
          CheckpointAnswer::Cancel) {
    return msg::kCheckpointStillExists;
  }
  return load_page(ws, state, number, stamp);
}

StatusWord load_page(Workspace& ws, PageFileState& state, int number, const std::string* stamp) {
  state.profile_popup_loaded = -1;
  release_page(ws);
  reset_view_origin(ws.main_page.view);
  std::string path = page_source_name(ws.settings, number);
  // Must precede the has_content test below, or a page that survives only as its backup would be
  // replaced by a new one.
  restore_lost_source(ws, path);
  std::error_code error;
  // A directory of that name has no usable file size and would otherwise be taken for a page
  // without a file.
  if (fs::exists(path, error) && !fs::is_regular_file(path, error)) {
    show_error(ws.ui, msg::kErrorOpeningFile, path);
    return msg::kErrorOpeningFile;
  }
  if (!has_content(path)) return make_new_page(ws, state, number, stamp);
  int read = read_page_source(ws, path, ws.main_page, state.main_info, state.popups);
  // A failed read does not return early: the view, context and consistency steps still run, and
  // the read's status is answered at the end.
  if (page_kind(ws) == PageKind::Profile) set_up_profile_page(ws);
  PageContext& context = ws.main_page.context;
  // These pointers may refer to boxes and lines of the page released above, so they are cleared
  // before make_page_consistent works on the new contents.
  context.current_box = nullptr;
  context.cursor_line = nullptr;
  context.cursor_area = nullptr;
  make_page_consistent(ws);
  return page_read_status(read);
}

}  // namespace lp
