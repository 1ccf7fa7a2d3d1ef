// Any bytes as an lptool edit script, run line by line on a blank text page
// (a failing or malformed line does not stop the lines after it). Nothing
// may crash or hang, whatever the words, quotes and numbers.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fixed_questions.h"
#include "lpdb/database_lock.h"
#include "page/workspace.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"
#include "tool/edit_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lp::InitSettings settings;
  settings.HELP_ATTRIB.WIDTH = 30;
  settings.HELP_ATTRIB.HEIGHT = 4;
  lp::RecordingUiPort ui;
  lp::test::FreeLocker locker;
  lp::Workspace ws(settings, ui, locker);
  lp::test::FixedQuestions ask;
  ask.yes = true;
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  for (int lines = 0; lines < 2000 && std::getline(script, line); ++lines) {
    std::istringstream one(line);
    lp::tool::run_edit_script(ws, ask, one);
    ui.boxes.clear();
  }
  return 0;
}
