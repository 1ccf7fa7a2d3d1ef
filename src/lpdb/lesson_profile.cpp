/*
 * Ties a lesson to a profile page number and a profile scale through the context's copy of the
 * lesson. Attach, open and delete first settle which lesson is current, then work on that copy.
 * Attach and delete write it back under CurrentLesson, while open only loads the scale and sets an
 * editor flag.
 */
#include "lpdb/lesson_profile.h"

#include "lpdb/lesson_ops.h"
#include "lpdb/page_numbers.h"
#include "lpdb/profile_scales.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// A negative slot keeps the lesson already open; it is an error only when CurrentLesson is
// negative too, meaning none is open.
StatusWord open_if_given(Lpdb& db, LessonContext& context, EditorFlags& flags, int slot) {
  if (slot >= 0) return open_lesson(db, context, flags, slot);
  return context.CurrentLesson >= 0 ? kOk : msg::kLessonDoesNotExist;
}

}  // namespace

StatusWord attach_lesson_profile(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                                 int slot, const ProfileScaleRecord& scale) {
  Transaction transaction(db);
  if (StatusWord status = open_if_given(db, context, flags, slot); status != kOk) return status;
  int number = allocate_popup_number(db, ui, false);
  if (number <= 0) return msg::kPopupRangeExhausted;
  context.lesson.profile_page = page_number_field(number);
  context.lesson.scale_offset = scale.own_offset;
  // Written at once, so that the number taken is never left without its lesson.
  return update_lesson(db, context, context.CurrentLesson);
}

StatusWord open_lesson_profile(Lpdb& db, LessonContext& context, EditorFlags& flags, int slot) {
  if (StatusWord status = open_if_given(db, context, flags, slot); status != kOk) return status;
  const LessonEntry& lesson = context.lesson;
  // A lesson without a scale, or with an unreadable one, falls back to scale 0. This happens
  // before the page test, so the context's scale may change even when kUnexpectedResult is
  // returned.
  if (lesson.scale_offset == 0 || db.read_record(lesson.scale_offset, context.scale) != kOk) {
    ProfileScaleRecord first;
    if (read_profile_scale(db, 0, first) == kOk) context.scale = first;
  }
  if (lesson.profile_page == 0) return msg::kUnexpectedResult;
  flags |= editor_flag::kProfilePage;
  return kOk;
}

StatusWord delete_lesson_profile(Lpdb& db, LessonContext& context, EditorFlags& flags, int slot) {
  Transaction transaction(db);
  if (StatusWord status = open_if_given(db, context, flags, slot); status != kOk) return status;
  // Zero means no profile page, so there is no number to give back. The scale offset is left in
  // the lesson.
  if (context.lesson.profile_page != 0)
    release_popup_number(db, page_number_of(context.lesson.profile_page));
  context.lesson.profile_page = 0;
  return update_lesson(db, context, context.CurrentLesson);
}

StatusWord save_lesson_profile(Lpdb& db, LessonContext& context) {
  return update_lesson(db, context, context.CurrentLesson);
}

}  // namespace lp
