#include "pagefiles/checkpoint.h"

#include <filesystem>

#include "lpdb/page_files.h"
#include "page/workspace.h"
#include "pagefiles/page_lifecycle.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

constexpr const char* kCheckpointText = "A CHECKPOINT file exists for this page.";

// The checkpoint's name under SRCPATH, as save_page takes an output name.
std::string checkpoint_file_name(const InitSettings& settings, int number) {
  return page_checkpoint_name(settings, number).substr(settings.SRCPATH.size());
}

// The checkpoint takes the source file's name in one step, so that the
// page always has a source file.
void use_checkpoint(Workspace& ws, const std::string& checkpoint, const std::string& source) {
  std::error_code error;
  std::filesystem::rename(checkpoint, source, error);
  if (error) show_error(ws.ui, msg::kErrorOpeningFile, checkpoint);
}

}  // namespace

bool steps_across_pages(const Workspace& ws) {
  return (ws.state.flags & (editor_flag::kProfilePage | editor_flag::kOnePageLessons)) == 0;
}

CheckpointAnswer checkpoint_question(Workspace& ws, PageFileState& state,
                                     const std::string& checkpoint, const std::string& source) {
  CheckpointAnswer answer = ws.ui.ask_checkpoint(kCheckpointText);
  if (answer == CheckpointAnswer::Use) {
    // The page holds the checkpoint's steps; the later pages follow them
    // at the next real save.
    if (steps_across_pages(ws)) {
      ws.state.PageChanged = 1;
      state.RenumberPending = true;
    }
    use_checkpoint(ws, checkpoint, source);
  } else if (answer == CheckpointAnswer::Discard) {
    std::error_code ignored;
    std::filesystem::remove(checkpoint, ignored);
  }
  return answer;
}

StatusWord write_checkpoint(Workspace& ws, PageFileState& state) {
  int number = ws.lesson.CurrentPageNumber();
  if (ws.settings.AUTOSAVE <= 0 || ws.state.PageChanged == 0 || ws.popup_current || number < 0)
    return kOk;
  ws.lesson.writing_checkpoint = true;
  StatusWord status = save_page(ws, state, checkpoint_file_name(ws.settings, number));
  ws.lesson.writing_checkpoint = false;
  return status;
}

void delete_page_checkpoint(Workspace& ws) {
  int number = ws.lesson.CurrentPageNumber();
  if (ws.settings.AUTOSAVE <= 0 || number < 0) return;
  std::error_code ignored;
  std::filesystem::remove(page_checkpoint_name(ws.settings, number), ignored);
}

}  // namespace lp
