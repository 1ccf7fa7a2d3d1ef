#pragma once
#include "profile/profile_records.h"
#include "shell/status_word.h"

namespace lp {

class ProfileModel;

// The two outer points of the arrowhead at the segment's end: 6 pixels back
// along the segment and 3 to either side.
void compute_arrowhead(LINE_STRUCT& segment);

// Computes the head of every segment whose end is not the start of the next
// one, and of the last: where a drawn run ends.
void finish_arrowheads(LineList& list);

// Appends a segment read from a page file to the list its `list` field
// names, in file order; 87 for a list other than 0 or 1.
StatusWord append_line_record(ProfileModel& model, const LINE_STRUCT& record);

}  // namespace lp
