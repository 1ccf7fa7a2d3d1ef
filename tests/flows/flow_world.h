#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flows/index_flows.h"
#include "page/workspace.h"
#include "pagefiles/page_file_state.h"
#include "platform/posix_database_locker.h"
#include "shell/recording_ui_port.h"
#include "shell/scratch_dir.h"

namespace lp::test {

// Answers the flows' questions as a user at the dialogs would: the create
// dialog from `create`, the password dialog with `password` (a refused one
// is shown, then the dialog is cancelled), Yes/No from `yes`, the history
// dialog with `history`. Every question asked is kept.
class ScriptedQuestions : public FlowQuestions {
 public:
  explicit ScriptedQuestions(UiPort& ui) : ui_(ui) {}

  std::optional<CreateAnswer> create;
  std::optional<std::string> password;
  bool yes = false;
  std::optional<std::string> history;
  ExitAnswer exit = ExitAnswer::Cancel;
  std::vector<std::string> asked;

  std::optional<CreateAnswer> ask_create(const CreateQuestion& question) override;
  bool ask_password(const AnswerCheck& check) override;
  bool ask_yes_no(std::string_view title, std::string_view text) override;
  bool ask_history(const AnswerCheck& accept) override;
  ExitAnswer ask_exit() override;
  void ask_password_change(bool is_protected, const PasswordChangeApply& apply) override;

  std::vector<CreateQuestion> create_questions;
  // The row the grid selection dialog chooses; cancelled when unset.
  std::optional<int> grid;
  bool ask_grid(Workspace& ws) override;

 private:
  UiPort& ui_;
  bool answered(const AnswerCheck& check, const std::optional<std::string>& typed);
};

// A workspace directory with lpuinit.dat (database, sources and the demo
// frame database in their own folders, pages 1 : 999, popups 2000 : 2999,
// and the given PAGE_ATTRIB options), usable by the flows in-process and
// by lptool alike.
class FlowDirectory {
 public:
  // `pages` is the VALIDPAGE range of lesson pages.
  explicit FlowDirectory(const std::string& page_attrib, const std::string& pages = "1 : 999");

  const std::filesystem::path& path() const { return dir_.path(); }
  std::string init() const { return (dir_.path() / "lpuinit.dat").string(); }
  std::filesystem::path src() const { return dir_.path() / "src"; }

 private:
  ScratchDir dir_{"fw"};  // short: the settings keep paths of at most 79 characters
};

// The editor's workspace on a FlowDirectory, assembled as start-up does
// (settings, editor flags, lpdb.dat, frame database, page lifecycle), with
// the user "tester" and scripted answers.
struct FlowWorld {
  // `observer` sees every write of the database files.
  explicit FlowWorld(const FlowDirectory& dir, WriteObserver observer = {});

  RecordingUiPort ui;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws;
  PageFileState pages;
  ScriptedQuestions ask{ui};
  std::unique_ptr<IndexFlowContext> flows;

  IndexFlowContext& c() { return *flows; }
  std::vector<std::string> texts() const { return ui.texts(); }
};

// The database and sources of a directory as a user would check them: every
// lesson with its title, user, flags and pages (title and number), the page
// sources in SRCPATH, and every problem `lpdb check` finds.
std::string describe_workspace(const FlowDirectory& dir);

}  // namespace lp::test
