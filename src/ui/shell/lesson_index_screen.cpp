#include "ui/shell/lesson_index_screen.h"

#include "lpdb/lesson_ops.h"
#include "lpdb/page_numbers.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "pagefiles/page_lifecycle.h"
#include "pagefiles/update_all.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/close_flow.h"
#include "ui/shell/commands.h"
#include "ui/shell/flag_bits.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screen_dialogs.h"

namespace lp::ui {

LessonIndexScreen::LessonIndexScreen(MainWindow& window, const ScreenContext& context)
    : IndexScreen(window, context) {}

void LessonIndexScreen::enter() {
  window_.setWindowTitle(QStringLiteral("ZEM LESSON PLAN EDITOR - Lesson Plan Index"));
  window_.frame()->setEditor(nullptr);
  window_.listHeader()->setShowUserAndDate(true);
  window_.setCommandEnabled(command::kSave, false);
  showStatus({});
  refresh();
  setToolBarState();
}

bool LessonIndexScreen::slotInUse(int slot, LessonEntry* entry) {
  LessonEntry read;
  StatusWord status = dispatch(ws_, action::kGet, object_kind::kLesson, to16(slot), &read);
  if (entry) *entry = read;
  return status == kOk;
}

QString LessonIndexScreen::rowOf(int slot) {
  LessonEntry e;
  if (!slotInUse(slot, &e)) return row_number(slot);
  return QStringLiteral("%1\t%2\t%3\t%4")
      .arg(row_number(slot), to_qstring(e.title.str()), to_qstring(e.user.str()),
           to_qstring(e.date.str()));
}

void LessonIndexScreen::refresh() {
  QStringList rows;
  int count = ws_.lpdb.header().slot_count;
  for (int slot = 0; slot < count; ++slot) rows << rowOf(slot);
  setRows(rows, ws_.lesson.CurrentLesson);
}

void LessonIndexScreen::command(int number) {
  switch (number) {
    case command::kCreateLp:
      createLesson(false);
      break;
    case command::kPaste:
      createLesson(true);
      break;
    case command::kDelete:
      removeLesson(false);
      break;
    case command::kCut:
      removeLesson(true);
      break;
    case command::kCopy:
      copyLesson();
      break;
    case command::kOpen:
      openLesson(PageOpening::OpenCommand);
      break;
    case command::kUpdateAll:
      updateAll();
      break;
    case command::kLessonPassword:
      changePassword();
      break;
    case command::kDeleteProfile:
      if (selectedRow() >= 0) deleteProfile(selectedRow());
      break;
    case command::kExit:
    case command::kClose:
      leave_screen(context_, number == command::kExit,
                   [this](bool, bool) { window_.endProgram(); });
      break;
    default:
      break;
  }
}

void LessonIndexScreen::closeRequested() {
  command(command::kClose);
}

void LessonIndexScreen::updateMenuState() {
  IndexScreen::updateMenuState();
  int slot = selectedRow();
  LessonEntry entry;
  bool used = slot >= 0 && slotInUse(slot, &entry);
  bool free = slot >= 0 && !used;
  enable(command::kDeleteProfile, used && entry.profile_page != 0);
  enable(command::kUpdateAll, true);
  enable(command::kPaste, free && ws_.lesson.clipboard.kind == clip_kind::kLesson);
  enable(command::kCreateLp, free);
  for (int number : {command::kCut, command::kCopy, command::kDelete, command::kOpen,
                     command::kLessonPassword}) {
    enable(number, used);
  }
}

void LessonIndexScreen::createLesson(bool paste) {
  int slot = selectedRow();
  if (slot < 0) return showError(msg::kSelectSlotToCreate);
  if (slotInUse(slot)) return showFreeText("Slot not empty, select empty slot to create");
  if (paste && ws_.lesson.clipboard.kind != clip_kind::kLesson) {
    return showError(msg::kClipboardItemNotValid);
  }
  if (ws_.settings.USE_FREEPAGE &&
      allocate_page_number(ws_.lpdb, ws_.ui, ws_.state.flags, true) < 0) {
    return showError(msg::kNoMoreFreePages);
  }
  CreateDialog::Options options;
  options.titleLimit = titleLimit();
  options.showType = ws_.settings.profile_mode != 0 && !ws_.settings.flags.PROFILE_POPUP && !paste;
  std::optional<ScreenDialogs::Created> created = dialogs_.askCreate(options);
  if (!created) return;

  EditorFlags& flags = ws_.state.flags;
  set_editor_flag(flags, editor_flag::kProfilePage, created->profile);
  LessonEntry entry;
  entry.title.assign(created->title);
  entry.date.assign(today_date_text());
  entry.user.assign(ws_.state.UserName);
  if (created->profile) entry.flags |= lesson_flag::kHasProfile;

  show_working(ws_.ui);
  if (paste) set_editor_flag(flags, editor_flag::kLessonPaste, true);
  StatusWord status = dispatch(ws_, paste ? action::kPaste : action::kCreate, object_kind::kLesson,
                               to16(slot), &entry);
  if (paste) set_editor_flag(flags, editor_flag::kLessonPaste, false);
  bool made = status == kOk;
  if (made && !paste && (flags & editor_flag::kOnePageLessons)) made = makeFirstPage(slot, entry);
  hide_working(ws_.ui);
  if (status != kOk) showError(status);
  refresh();
  if (!made) return;
  selectRow(slot);
  openLesson(PageOpening::OpenCommand);
}

bool LessonIndexScreen::makeFirstPage(int slot, LessonEntry& entry) {
  dispatch(ws_, action::kModify, object_kind::kLesson, to16(slot), &entry);
  PageEntry page;
  page.title.assign("  ");
  page.number = kAllocateNumber;
  StatusWord status = dispatch(ws_, action::kCreate, object_kind::kLessonPage, 0, &page);
  if (status == kOk) status = dispatch(ws_, action::kUpdate, object_kind::kLesson, to16(slot));
  if (status == kOk) return true;
  dispatch(ws_, action::kDelete, object_kind::kLesson, to16(slot));
  show_error(ws_.ui, status, "Can not create lesson");
  return false;
}

void LessonIndexScreen::removeLesson(bool cut) {
  int slot = selectedRow();
  if (slot < 0) return showError(msg::kSelectItemToDelete);
  LessonEntry entry;
  if (!slotInUse(slot, &entry)) return showFreeText("Can not perform operation on empty lesson");
  if (!cut && !dialogs_.askYesNo(QStringLiteral("Delete lesson"),
                                 QStringLiteral("Are you sure you want to delete lesson?"))) {
    return;
  }
  if ((entry.flags & lesson_flag::kProtected) && !askLessonPassword(slot)) return;
  StatusWord status =
      dispatch(ws_, cut ? action::kCut : action::kDelete, object_kind::kLesson, to16(slot));
  if (status == kOk) {
    status = dispatch(ws_, action::kDelete, object_kind::kHistory, to16(slot));
  }
  if (status != kOk) showError(status);
  setRow(slot, rowOf(slot));
  selectRow(slot);
  if (cut && ws_.lesson.clipboard.kind == clip_kind::kLesson) showClipboardInPaste();
}

void LessonIndexScreen::copyLesson() {
  int slot = selectedRow();
  if (slot < 0) return showError(msg::kSelectItemToCopy);
  StatusWord status = dispatch(ws_, action::kCopy, object_kind::kLesson, to16(slot));
  if (status != kOk) return showError(status);
  showClipboardInPaste();
}

void LessonIndexScreen::openLesson(PageOpening how) {
  int slot = selectedRow();
  if (slot < 0) return showError(msg::kSelectItemToModify);
  LessonEntry entry;
  StatusWord status = dispatch(ws_, action::kGet, object_kind::kLesson, to16(slot), &entry);
  if (status != kOk) return showError(status);
  if ((entry.flags & lesson_flag::kProtected) && !askLessonPassword(slot)) return;
  EditorFlags& flags = ws_.state.flags;
  set_editor_flag(flags, editor_flag::kProfilePage, (entry.flags & lesson_flag::kHasProfile) != 0);
  LessonEntry stamp;
  stamp.date.assign(today_date_text());
  stamp.user.assign(ws_.state.UserName);
  status = dispatch(ws_, action::kModify, object_kind::kLesson, to16(slot), &stamp);
  if (status != kOk) return showError(status);

  if ((flags & editor_flag::kOnePageLessons) == 0) {
    status = validateSubIndex(ws_.lesson.lesson);
    if (status != kOk) showError(status);
    context_.clock.pageOpened(how);
    window_.showScreen(ScreenId::SubIndex);
    return;
  }
  std::string stamp_text = "   ";
  status = dispatch(ws_, action::kModify, object_kind::kLessonPage, 0, &stamp_text);
  hide_working(ws_.ui);
  if (status != kOk) return showError(status);
  context_.clock.pageOpened(how);
  window_.showScreen(ScreenId::PageEdit);
}

// Steps are numbered across the pages of a lesson: the first opening saves
// every page once, so that each page's numbers follow those before it.
StatusWord LessonIndexScreen::validateSubIndex(LessonEntry& lesson) {
  if (lesson.flags & lesson_flag::kValidated) return kOk;
  StatusWord status = renumber_pages_from(ws_, context_.pages, 0, 0, [](int position) {
    return "validating page subindex " + std::to_string(position + 1);
  });
  if (status == kOk) {
    lesson.flags |= lesson_flag::kValidated;
    status = dispatch(ws_, action::kUpdate, object_kind::kLesson, to16(ws_.lesson.CurrentLesson));
  }
  hide_working(ws_.ui);
  return status;
}

void LessonIndexScreen::updateAll() {
  update_all(ws_, context_.pages);
  refresh();
}

void LessonIndexScreen::changePassword() {
  int slot = selectedRow();
  if (slot < 0) return showError(msg::kSelectItemToModify);
  LessonEntry entry;
  if (!slotInUse(slot, &entry)) return showFreeText("Can not perform operation on empty lesson");
  bool isProtected = (entry.flags & lesson_flag::kProtected) != 0;
  dialogs_.askLessonPassword(isProtected, [this, slot](const LessonPasswordDialog::Request& r) {
    using Action = LessonPasswordDialog::Action;
    std::string current = r.current;
    std::string password = r.password;
    if (r.action == Action::Remove) {
      return dispatch(ws_, action::kDelete, object_kind::kPassword, to16(slot), &current);
    }
    if (r.action == Action::Change) {
      StatusWord checked =
          dispatch(ws_, action::kCheck, object_kind::kPassword, to16(slot), &current);
      if (checked != kOk) return checked;
    }
    return dispatch(ws_, action::kSet, object_kind::kPassword, to16(slot), &password);
  });
  setRow(slot, rowOf(slot));
}

}  // namespace lp::ui
