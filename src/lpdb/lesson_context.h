#pragma once
#include <array>
#include <cstdint>

#include "lpdb/lpdb_records.h"

namespace lp {

// What the clipboard holds: the kind codes of the clipboard.
namespace clip_kind {
inline constexpr int kNone = 0;
inline constexpr int kLesson = 3;
inline constexpr int kPage = 12;
}  // namespace clip_kind

// The lesson and page part of the one-deep EditClipboard. The page model
// keeps the editor items beside it; both are emptied together.
struct LessonClipboard {
  int kind = clip_kind::kNone;
  int source_lesson = -1;
  std::int16_t flags = 0;  // for a lesson: lesson_flag::kHasProfile
  int page_count = 0;
  std::array<std::int16_t, kPagesPerLesson> page_numbers{};

  void clear() { *this = LessonClipboard{}; }
};

// The lesson and page the user is at, with copies of their records.
// Held by the workspace; -1 means none.
struct LessonContext {
  int CurrentLesson = -1;
  LessonEntry lesson;
  int CurrentPageIndex = -1;
  PageEntry page;
  ProfileScaleRecord scale;  // the current profile scale
  LessonClipboard clipboard;
  bool writing_checkpoint = false;  // set while the checkpoint timer saves

  int CurrentPageNumber() const { return CurrentPageIndex >= 0 ? page_number_of(page.number) : -1; }
};

}  // namespace lp
