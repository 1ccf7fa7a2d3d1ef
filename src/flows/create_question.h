#pragma once
#include "flows/flow_questions.h"
#include "flows/flow_result.h"
#include "shell/init_settings.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// The longest title of the create dialog: min(COLUMN, 36), or
// min(COLUMN - 10, 36) with SRC_NUMBER; never below 0.
int title_limit(const InitSettings& settings);

// Before the create dialog: with the use-free-page setting a free page
// number must exist (13 otherwise); nothing is taken.
StatusWord free_number_test(Workspace& ws);

// Asks the create dialog and checks its answer as the dialog's field does:
// Declined when cancelled, Failed when refused (shown: 203 for an empty
// title, 205 for a title past the limit).
FlowOutcome ask_title(Workspace& ws, FlowQuestions& ask, const CreateQuestion& question,
                      CreateAnswer& answer);

}  // namespace lp
