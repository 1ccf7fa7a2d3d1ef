#pragma once
#include <cstdint>

#include "source/writer_context.h"

namespace lp {

// Profile pages keep their boxes at graph columns; a page source (either
// layout) counts columns from the page's left edge, so every box but titles
// and source numbers moves right by STCOL - 1 while the page is written.
class ProfileShift {
 public:
  explicit ProfileShift(WriteContext& context)
      : context_(context),
        shift_(context.profile_page() ? context.settings.PROF_ATTRIB.AREA.STCOL - 1 : 0) {
    move(shift_);
  }
  ProfileShift(const ProfileShift&) = delete;
  ProfileShift& operator=(const ProfileShift&) = delete;
  ~ProfileShift() { move(-shift_); }

 private:
  void move(int delta) {
    if (delta == 0) return;
    for (TEXTBOX& box : boxes_of(context_.page)) {
      if (box.kind == object_kind::kTitle || box.kind == object_kind::kSourceNumber) continue;
      box.col = static_cast<std::int16_t>(box.col + delta);
    }
  }
  WriteContext& context_;
  int shift_;
};

}  // namespace lp
