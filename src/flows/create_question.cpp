/*
 * Supplies the checks around the create dialog: the title limit and the free page test come before
 * it, and ask_title judges what it returned.
 */
#include "flows/create_question.h"

#include <algorithm>

#include "lpdb/page_numbers.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {

int title_limit(const InitSettings& settings) {
  // With SRC_NUMBER a COLUMN of 40 gives 30, and one of 8 gives -2, which the clamp raises to 0.
  int columns = settings.flags.SRC_NUMBER ? settings.COLUMN - 10 : settings.COLUMN;
  return std::clamp(columns, 0, 36);
}

StatusWord free_number_test(Workspace& ws) {
  if (!ws.settings.USE_FREEPAGE) return kOk;
  bool free = allocate_page_number(ws.lpdb, ws.ui, ws.state.flags, true) >= 0;
  return free ? kOk : msg::kNoMoreFreePages;
}

FlowOutcome ask_title(Workspace& ws, FlowQuestions& ask, const CreateQuestion& question,
                      CreateAnswer& answer) {
  std::optional<CreateAnswer> given = ask.ask_create(question);
  if (!given) return FlowOutcome::Declined;
  StatusWord refused = kOk;
  if (given->title.empty()) refused = msg::kEmptyTitle;
  if (given->title.size() > static_cast<std::size_t>(question.title_limit))
    refused = msg::kTitleTooLong;
  if (refused != kOk) {
    show_error(ws.ui, refused);
    return FlowOutcome::Failed;
  }
  // Written only on success; after Declined or Failed the caller's answer is unchanged.
  answer = *given;
  return FlowOutcome::Done;
}

}  // namespace lp
