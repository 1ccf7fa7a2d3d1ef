#pragma once
#include <functional>

#include "flows/flow_questions.h"
#include "flows/flow_result.h"
#include "lpdb/lpdb_records.h"
#include "pagefiles/page_file_state.h"
#include "shell/init_settings.h"

namespace lp {

struct Workspace;

// What the index flows work with: the workspace, its page lifecycle and
// whoever answers the questions.
struct IndexFlowContext {
  IndexFlowContext(Workspace& workspace, PageFileState& page_files, FlowQuestions& questions)
      : ws(workspace), pages(page_files), ask(questions) {}

  Workspace& ws;
  PageFileState& pages;
  FlowQuestions& ask;
  // Makes ready what reading page sources needs (the frame database's
  // catalogue), called before a flow reads or rewrites pages; unset when
  // start-up has loaded it.
  std::function<StatusWord()> before_page_reads;
};

// before_page_reads, when set; kOk otherwise.
StatusWord ready_for_page_reads(IndexFlowContext& c);
// ready_for_page_reads before `page` opens, when it has a source file to read.
StatusWord ready_to_open(IndexFlowContext& c, const PageEntry& page);
// Opens the page at `position` of the open lesson (Lesson page/Modify) and
// says which screen follows; the stamp is the page's title, or blanks.
FlowResult open_lesson_page(IndexFlowContext& c, int position, bool title_stamp);

// The flows of the Lesson Plan Index and the Sub-Index. `slot` and
// `position` are the selected row (0-based, -1 for none). Each user
// operation is one journal transaction: a program killed inside one leaves
// the database as it was before it. Failures are shown through the UiPort;
// the result tells the front end what to repaint and where to go.

// The first checks of a create or paste: a selected slot (5) that is free
// ("Slot not empty, select empty slot to create"); Done when it is.
FlowResult free_slot_check(IndexFlowContext& c, int slot);
// Create (paste false) or paste a lesson in a free slot; on success the
// lesson is opened as "&Open" opens it.
FlowResult create_lesson_flow(IndexFlowContext& c, int slot, bool paste);
// Delete (after the question) or cut a lesson and its history; a protected
// lesson asks its password first.
FlowResult remove_lesson_flow(IndexFlowContext& c, int slot, bool cut);
FlowResult copy_lesson_flow(IndexFlowContext& c, int slot);
// Opens a lesson (its password first when protected), stamps it with today
// and the user, validates its page sub-index once when steps are numbered
// across pages, and opens its page at once in lessons of one page.
FlowResult open_lesson_flow(IndexFlowContext& c, int slot);
// The part of opening a lesson that makes it current (password, stamp,
// page sub-index validated) without showing a screen or opening a page.
FlowResult open_lesson_pages(IndexFlowContext& c, int slot);

// open_lesson_pages for callers that show the failure themselves.
struct LessonOpening {
  StatusWord status = kOk;  // the failure, not shown
  bool declined = false;    // the password question was not answered rightly
  bool opened = false;      // the lesson is current (its validation may have failed)
};
LessonOpening open_lesson_quietly(IndexFlowContext& c, int slot);

// The password question of a protected lesson; true once accepted.
bool ask_lesson_password(IndexFlowContext& c, int slot);

// True where the create dialog offers "&Profile": profile mode without
// PROFILE_POPUP, and a lesson range for profile lessons (the PROFILE_PAGE
// range when the ranges are split).
bool offers_profile_lessons(const InitSettings& settings);
// "Modify &Grid" on an index screen: the grid selection dialog over the
// stored grids; the grid chosen becomes the current scale, which the next
// profile lesson takes.
FlowResult modify_grids_flow(IndexFlowContext& c);

// "D&elete Profile" after its question; `slot` -1 is the CurrentLesson.
FlowResult delete_profile_flow(IndexFlowContext& c, int slot);
// Sets, changes or removes the password of the lesson in `slot`.
FlowResult change_password_flow(IndexFlowContext& c, int slot);
// "&Update all": every page read and written again.
FlowResult update_all_flow(IndexFlowContext& c);

// The pages of the CurrentLesson on the Sub-Index.
FlowResult create_page_flow(IndexFlowContext& c, int position, bool paste);
FlowResult remove_page_flow(IndexFlowContext& c, int position, bool cut);
FlowResult copy_page_flow(IndexFlowContext& c, int position);
// Opens the page with its title as the stamp.
FlowResult open_page_flow(IndexFlowContext& c, int position);

// The Sub-Index row selected when the screen is shown: the page that was
// being edited, else the first free position, where "&LP..." adds a page.
int sub_index_preselection(const Workspace& ws);

}  // namespace lp
