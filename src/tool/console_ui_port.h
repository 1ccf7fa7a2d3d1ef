#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "shell/ui_port.h"

namespace lp {

// lptool's port: every box is one line on stderr in the box's own text.
// Questions are answered from the command line (a Yes/No question answered
// No is printed with its answer); progress is shown only on a terminal, as
// one line rewritten in place.
class ConsoleUiPort : public UiPort {
 public:
  struct Options {
    bool yes = false;      // answer every Yes/No question with Yes
    bool verbose = false;  // also print the questions answered Yes
    CheckpointAnswer checkpoint = CheckpointAnswer::Cancel;  // --checkpoint
  };

  ConsoleUiPort(Options options, std::FILE* err = stderr);

  void show_box(BoxKind kind, const std::string& text) override;
  bool ask_yes_no(const std::string& text) override;
  CheckpointAnswer ask_checkpoint(const std::string& text) override;
  // Starts the program named by args[0] from PATH with posix_spawnp and
  // leaves it running.
  bool start_viewer(const std::vector<std::string>& args) override;
  void beep() override {}

  int errors_shown() const { return errors_shown_; }
  const std::string& last_error() const { return last_error_; }

 protected:
  void working_begin() override {}
  void working_set_visible(bool visible) override;
  void working_set_caption(const std::string& caption) override;
  void working_end() override {}

 private:
  Options options_;
  std::FILE* err_;
  bool terminal_;
  bool progress_line_ = false;
  int errors_shown_ = 0;
  std::string last_error_;

  void clear_progress_line();
};

}  // namespace lp
