#pragma once
#include "flows/index_flows.h"

namespace lp {

// Copy or cut on one index row and paste on another, in one process, as a
// user does it on the index screens: each is its own user operation and
// transaction (a cut releases its page numbers and their sources go when
// it is committed, before the paste may hand the same numbers out again).
// Lessons are slots, pages are (slot, position); all 0-based.
//
// A move whose paste does not go through pastes the held lesson or page
// back where it was cut from, so nothing is lost; the paste's failure has
// been shown and the result is the paste's.
FlowResult copy_lesson_to(IndexFlowContext& c, int from, int to);
FlowResult move_lesson_to(IndexFlowContext& c, int from, int to);
FlowResult copy_page_to(IndexFlowContext& c, int slot, int position, int to_slot, int to_position);
FlowResult move_page_to(IndexFlowContext& c, int slot, int position, int to_slot, int to_position);

}  // namespace lp
