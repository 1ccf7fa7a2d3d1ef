/*
 * Builds a workspace directory, opens an editor workspace on it with scripted dialog answers, and
 * renders the stored result as text. The FlowDirectory constructor writes the folders and the init
 * file that started_workspace reads back, so the directory must exist before a FlowWorld or
 * describe_workspace uses it. A FlowWorld hands its flows a context whose questions go to
 * ScriptedQuestions and whose boxes collect in a recording port. describe_workspace opens the
 * directory again with a port and workspace of its own, so it reports what reached the disk and
 * not what a FlowWorld holds in memory.
 */
#include "flow_world.h"

#include <fstream>
#include <sstream>

#include "flows/grid_store.h"
#include "frdb/init_cdb_label.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_check.h"
#include "lpdb/page_ops.h"
#include "pagefiles/page_file_hooks.h"
#include "pagefiles/rebuild_path.h"
#include "shell/boxes.h"
#include "shell/init_reader.h"
#include "shell/startup_flags.h"

namespace lp::test {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Stops short of opening the database, so that FlowWorld can set its write observer first.
std::unique_ptr<Workspace> started_workspace(const FlowDirectory& dir, UiPort& ui,
                                             DatabaseLocker& locker) {
  InitSettings settings;
  EXPECT_EQ(read_init_file(dir.init(), settings, ui), kOk);
  adjust_settings_for_startup(settings);
  auto ws = std::make_unique<Workspace>(std::move(settings), ui, locker);
  // Reads ws->settings because the local settings were moved from on the line above.
  ws->state.flags |= startup_editor_flags(ws->settings.flags);
  ws->state.UserName = "tester";
  return ws;
}

}  // namespace

// An unset answer is a cancelled dialog: the check does not run and no box appears. A refused
// answer shows its error once and ends the dialog, with no second try.
bool ScriptedQuestions::answered(const AnswerCheck& check,
                                 const std::optional<std::string>& typed) {
  if (!typed) return false;
  StatusWord status = check(*typed);
  if (status == kOk) return true;
  show_error(ui_, status);
  return false;
}

std::optional<CreateAnswer> ScriptedQuestions::ask_create(const CreateQuestion& question) {
  asked.emplace_back("create");
  create_questions.push_back(question);
  // "&Profile" runs the grid dialog before the create dialog closes; a
  // grid not chosen leaves it open, and the user cancels.
  if (create && create->profile && question.choose_grid && !question.choose_grid()) {
    return std::nullopt;
  }
  return create;
}

bool ScriptedQuestions::ask_password(const AnswerCheck& check) {
  asked.emplace_back("password");
  return answered(check, password);
}

bool ScriptedQuestions::ask_yes_no(std::string_view title, std::string_view text) {
  asked.push_back(std::string(title) + ": " + std::string(text));
  return yes;
}

bool ScriptedQuestions::ask_history(const AnswerCheck& accept) {
  asked.emplace_back("history");
  return answered(accept, history);
}

ExitAnswer ScriptedQuestions::ask_exit() {
  asked.emplace_back("exit");
  return exit;
}

void ScriptedQuestions::ask_password_change(bool, const PasswordChangeApply&) {
  asked.emplace_back("password change");
}

bool ScriptedQuestions::ask_grid(Workspace& ws) {
  asked.emplace_back("grid");
  return grid && choose_grid(ws, *grid);
}

FlowDirectory::FlowDirectory(const std::string& page_attrib, const std::string& pages) {
  for (const char* sub : {"db", "src"}) fs::create_directories(path() / sub);
  // Without the recursive option fs::copy creates frdb itself and copies only the files directly
  // inside it.
  fs::copy(fs::path(LP_SOURCE_DIR) / "data/demo/frdb", path() / "frdb");
  std::string root = path().string() + "/";
  write(init(), "LPDBPATH \"" + root + "db/\";\r\nSRCPATH \"" + root + "src/\";\r\nFRDBPATH \"" +
                    root + "frdb/\";\r\nVALIDPAGE RANGE = " + pages +
                    ";\r\nPOPUP_PAGE RANGE = 2000 : 2999;\r\nPAGE_ATTRIB " + page_attrib + ";\r\n");
}

FlowWorld::FlowWorld(const FlowDirectory& dir, WriteObserver observer)
    : ws(started_workspace(dir, ui, locker)) {
  // Set before the database is opened, so that writes made while opening are observed too.
  ws->lpdb.set_write_observer(std::move(observer));
  install_page_file_hooks(*ws, pages);
  EXPECT_EQ(open_workspace_lpdb(*ws), kOk);
  EXPECT_EQ(init_cdb_label(ws->catalog, ws->settings, ui), kOk);
  flows = std::make_unique<IndexFlowContext>(*ws, pages, ask);
}

std::string describe_workspace(const FlowDirectory& dir) {
  RecordingUiPort ui;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws = started_workspace(dir, ui, locker);
  std::ostringstream out;
  if (open_workspace_lpdb(*ws) != kOk) return "cannot open";
  Lpdb& db = ws->lpdb;
  for (int slot = 0; slot < db.slot_count(); ++slot) {
    LessonEntry lesson;
    // A slot without a readable lesson is left out, so the printed lesson numbers may have gaps.
    if (read_lesson(db, slot, lesson) != kOk) continue;
    out << "lesson " << slot + 1 << " " << lesson.title.str() << " by " << lesson.user.str()
        << " flags " << lesson.flags << ":";
    ws->lesson.CurrentLesson = -1;
    open_lesson(db, ws->lesson, ws->state.flags, slot);
    for (int position = 0; position < lesson.page_count; ++position) {
      PageEntry page;
      read_page(db, ws->lesson, position, page);
      out << " [" << page.title.str() << " " << page_number_of(page.number) << "]";
    }
    out << "\n";
  }
  out << "sources:";
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.src())) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives names in no fixed order; sorting makes the text comparable.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) out << " " << name;
  out << "\n";
  // Adds nothing for a sound database, so a test that compares the whole text also asserts that
  // the check found no problem.
  for (const std::string& problem : check_lpdb(db)) out << "problem: " << problem << "\n";
  return out.str();
}

}  // namespace lp::test
