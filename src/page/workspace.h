#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frdb/cdb_catalog.h"
#include "frdb/label_search.h"
#include "lpdb/lesson_context.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb.h"
#include "lpdb/safe_replace.h"
#include "page/cdb_scratch.h"
#include "page/change_report.h"
#include "page/edit_clipboard.h"
#include "page/page_record.h"
#include "page/panel_layout.h"
#include "page/profile_link.h"
#include "shell/editor_flags.h"
#include "shell/init_settings.h"
#include "shell/status_word.h"
#include "shell/ui_port.h"

namespace lp {

struct Workspace;

// Application state kept by the shell.
struct EditorState {
  EditorFlags flags = 0;
  std::string UserName;
  std::int16_t PageChanged = 0;
  std::int16_t ScreenClass = 0;
  std::int16_t cell_width = 8;  // character cell in pixels
  std::int16_t cell_height = 16;
};

// Operations of the layers above the page model that the dispatcher
// reaches. Until a layer installs its hook the pair answers 3.
struct DispatchHooks {
  // Exercise/Store: save the page being edited.
  std::function<StatusWord(Workspace&)> store_page;
  // Exercise/Get: load a page from a source file into the current page.
  std::function<StatusWord(Workspace&, const std::string& path)> get_page_file;
  // Object 21: write the lesson or page listing; the path is handed back.
  std::function<StatusWord(Workspace&, std::int16_t number, std::int16_t flags, std::string& path)>
      write_listing;
  // Lesson page/Modify: open a page of the current lesson.
  std::function<StatusWord(Workspace&, std::int16_t position, const std::string& stamp)>
      modify_lesson_page;
  // After Lesson page/Delete: save the pages from `position` on again so
  // that their step numbers follow.
  std::function<StatusWord(Workspace&, std::int16_t position)> reprocess_pages;
  // Lesson/Paste and Lesson page/Paste: open a pasted page, read the copy
  // of the old page into it and save it.
  std::function<StatusWord(Workspace&, int position, int old_number, const std::string& stamp)>
      fill_pasted_page;
};

// Everything one editor session works on. Tests build a fresh one per case.
struct Workspace {
  Workspace(InitSettings init, UiPort& port, DatabaseLocker& locker);
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  ~Workspace();

  InitSettings settings;
  UiPort& ui;
  EditorState state;
  CdbCatalog catalog;
  Lpdb lpdb;  // lpdb.dat and history.dat
  LessonContext lesson;

  PageRecord main_page;
  PageRecord popup_page;
  bool popup_current = false;  // the popup page is the current page

  // The EditClipboard: its kind and the lesson and page part are
  // lesson.clipboard; the editor items it holds are here.
  ClipObjects clip;
  RedrawList redraw;
  SELECTION* last_inserted = nullptr;  // the item the last list insert added

  std::unique_ptr<ProfileLink> profile;
  SaveBatch* save_batch = nullptr;  // set while batch work saves many pages
  DispatchHooks hooks;
  std::string step_text;       // the step edit dialog's text for place step, CR LF between lines
  CdbScratchFile cdb_scratch;  // made at start-up in the working directory
  PanelLayouts panel_layouts;  // the selection panels' layouts, kept for the run
  std::unique_ptr<LabelSearch> label_search;  // built the first time a label is looked for

  PageRecord& page() { return popup_current ? popup_page : main_page; }
  const PageRecord& page() const { return popup_current ? popup_page : main_page; }
};

enum class PageKind { Text, Profile, Popup };

// The kind of the current page: the popup page while it is current, else a
// profile page while a profile lesson or the profile popup page is open.
PageKind page_kind(const Workspace& ws);
bool sim_touch(const Workspace& ws);
bool typeover(const Workspace& ws);
// Steps are placed around the profile automatically (no AUTO_PROFILE_OFF).
bool auto_placement(const Workspace& ws);

// Releases the current page's contents, with the profile lists of a profile
// page; empties the list of the last inserted item when it was on the page.
void release_page(Workspace& ws);

// Sizes the main page's view from ROW and COLUMN for a window of the given
// size in cells.
void size_main_view(Workspace& ws, int window_rows, int window_columns);

}  // namespace lp
