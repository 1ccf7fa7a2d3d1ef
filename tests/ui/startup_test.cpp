/*
 * Runs start_editor from the initialization file to the main window while a simulated user closes
 * the boxes that come up. BoxWatcher notes the boxes in order, dialogs as a name in brackets and
 * messages by their text, and the tests compare that list. A start reads the initialization file
 * and the frame database, tries to make the main window, then shows the About box and asks for the
 * user name. The failing starts break one of these steps and check where the boxes stop. The last
 * two tests cover the lock that keeps a second editor out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDialog>
#include <deque>

#include "box_watcher.h"
#include "page/workspace.h"
#include "test_workspace.h"
#include "ui/shell/editor_application.h"
#include "ui/shell/instance_lock.h"
#include "ui/shell/main_window.h"
#include "ui/shell/user_name_box.h"

namespace lp::ui {
namespace {

using Events = std::vector<std::string>;

// The last box of a start-up that fails. Cancelling the user name ends the program without it.
const std::string kFailure = "Error <0> : [Refer to user guide to setup Vorovo Dedu Zedodi]";

// Plays the user at start-up: OK in the About box, then the names queued
// for the user-name box; with no name left the box is cancelled.
struct StartupUser {
  BoxWatcher watcher;
  std::deque<QString> names;

  // The handler holds this, so a StartupUser must not be copied or moved once it is built.
  StartupUser() {
    watcher.onDialog = [this](QWidget* dialog) {
      if (auto* box = qobject_cast<UserNameBox*>(dialog)) {
        // Each name box takes one name off the queue. With {"ab", "tester"} the first box gets
        // "ab", the editor complains and asks again, and the second box gets "tester".
        if (names.empty()) return box->reject();
        box->nameField()->setText(names.front());
        names.pop_front();
        return box->accept();
      }
      // The name box has returned by now, so this accepts the other dialogs, such as the About
      // box.
      if (auto* d = qobject_cast<QDialog*>(dialog)) d->accept();
    };
  }
};

// The editor makes its scratch file in the current directory: each test
// runs in its own workspace.
class Startup : public testing::Test {
 protected:
  void SetUp() override { QDir::setCurrent(QString::fromStdString(dir.path(""))); }
  // Leaves the workspace directory before the member dir is destroyed, since members go only after
  // TearDown.
  void TearDown() override { QDir::setCurrent(previous); }

  // Read while the fixture is constructed, before SetUp changes the current directory.
  QString previous = QDir::currentPath();
  WorkspaceDir dir;
};

// Makes the window step fail on demand: the factory method answers null, and the rest of the
// start-up runs unchanged.
class WindowlessEditor : public EditorApplication {
 protected:
  std::unique_ptr<MainWindow> createMainWindow(const std::vector<MenuSpec>&, int) override {
    return nullptr;
  }
};

// Both directory arguments are relative to the test's workspace and carry their own trailing
// slash, as in "lpdb/". Passing a directory that is absent or empty is how the database tests
// provoke a failure.
std::string init_text(const WorkspaceDir& dir, const std::string& lpdb, const std::string& frdb) {
  return "LPDBPATH \"" + dir.path(lpdb) + "\";\r\nSRCPATH \"" + dir.path("src/") +
         "\";\r\nFRDBPATH \"" + dir.path(frdb) + "\";\r\nVALIDPAGE RANGE = 1 : 999;\r\n";
}

TEST_F(Startup, ShowsAboutThenAsksTheUserNameUntilItIsLongEnough) {
  StartupUser user;
  user.names = {"ab", "tester"};
  EditorApplication editor;
  QStringList captions;
  // Connected before start_editor runs, because the parsing captions are replaced by later ones
  // and could not be read afterwards.
  QObject::connect(&editor.ui().workingWindow(), &QWidget::windowTitleChanged,
                   [&](const QString& t) { captions << t; });
  ASSERT_TRUE(start_editor(editor, QString::fromStdString(dir.initFile())));
  EXPECT_EQ(user.watcher.events,
            (Events{"[logodlg]", "[PasswdBox]",
                    "Error <59> : Username must be longer than 2 characters", "[PasswdBox]"}));
  ASSERT_GE(captions.size(), 3);
  EXPECT_EQ(captions[0], "... parsing lpuinit.dat");
  EXPECT_EQ(captions[1], "... parsing Frame Database");
  EXPECT_EQ(captions.back(), "Working ...");
  MainWindow* window = editor.mainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "ZEM LESSON PLAN EDITOR - Lesson Plan Index");
  EXPECT_EQ(editor.workspace()->state.UserName, "tester");
  EXPECT_EQ(window->status()->text(StatusFields::Narrow), "tester");
  EXPECT_EQ(window->list()->count(), 100);
  EXPECT_EQ(window->size(), QSize(editor.metrics().screen.width, editor.metrics().screen.height));
  EXPECT_FALSE(editor.ui().workingWindow().isVisible());
  // The scratch file lives as long as the editor runs. Cleanup is called by hand here so that its
  // removal can be checked inside the test.
  EXPECT_TRUE(std::filesystem::exists(dir.path("cdb.tmp")));
  editor.cleanupApplication();
  EXPECT_FALSE(std::filesystem::exists(dir.path("cdb.tmp")));
}

TEST_F(Startup, CancellingTheUserNameEndsTheProgram) {
  // No names are queued, so the user cancels the first name box.
  StartupUser user;
  EditorApplication editor;
  EXPECT_FALSE(start_editor(editor, QString::fromStdString(dir.initFile())));
  EXPECT_TRUE(editor.ended());
  EXPECT_EQ(editor.mainWindow(), nullptr);
  EXPECT_EQ(user.watcher.events, (Events{"[logodlg]", "[PasswdBox]"}));
}

TEST_F(Startup, MissingInitializationFileEndsWithTheTwoBoxes) {
  StartupUser user;
  EditorApplication editor;
  std::string name = dir.path("absent.dat");
  EXPECT_FALSE(start_editor(editor, QString::fromStdString(name)));
  // The About box is not in the list: the start ends before it is reached.
  EXPECT_EQ(user.watcher.events,
            (Events{"Error <56> : Could not open initialization file LPUINIT.DAT[" + name + "]",
                    kFailure}));
  EXPECT_EQ(editor.mainWindow(), nullptr);
  EXPECT_FALSE(editor.ui().workingWindow().isVisible());
}

TEST_F(Startup, ErrorsInsideTheInitializationFileDoNotStopIt) {
  // The statements before BOGUS are complete, so the editor has all its paths and only the added
  // line is in error.
  dir.write("lpuinit.dat", init_text(dir, "lpdb/", "frdb/") + "BOGUS = 3;\r\n");
  StartupUser user;
  user.names = {"tester"};
  EditorApplication editor;
  EXPECT_TRUE(start_editor(editor, QString::fromStdString(dir.initFile())));
  // At least three boxes are needed: the parse error first, then the About box and the name box as
  // the last two. The check also keeps size() - 2 from wrapping around.
  ASSERT_GE(user.watcher.events.size(), 3u);
  EXPECT_EQ(user.watcher.events.front().rfind("Error <48> : Error in parsing source file[", 0), 0u);
  EXPECT_EQ(user.watcher.events[user.watcher.events.size() - 2], "[logodlg]");
}

TEST_F(Startup, DatabaseThatCannotBeMadeIsShownOnceByNameThenTheFailure) {
  // Nothing creates "missing/", so the lock file inside it cannot be opened.
  dir.write("lpuinit.dat", init_text(dir, "missing/", "frdb/"));
  StartupUser user;
  EditorApplication editor;
  EXPECT_FALSE(start_editor(editor, QString::fromStdString(dir.initFile())));
  // The file that could not be made, once, then the failure.
  const Events& e = user.watcher.events;
  ASSERT_GE(e.size(), 2u);
  std::size_t n = e.size();
  EXPECT_EQ(e[n - 2], "Error <4> : Error opening file[" + dir.path("missing/lpdb.lck") + "]");
  EXPECT_EQ(e[n - 1], kFailure);
  EXPECT_EQ(std::count_if(e.begin(), e.end(),
                          [](const std::string& box) { return box.starts_with("Error <4>"); }),
            1);
}

TEST_F(Startup, FrameDatabaseFailureEndsAfterItsOwnMessages) {
  // The directory exists but holds no files, so it is the frame database's content that is
  // lacking, not its path.
  std::filesystem::create_directory(dir.path("empty"));
  dir.write("lpuinit.dat", init_text(dir, "lpdb/", "empty/"));
  StartupUser user;
  EditorApplication editor;
  EXPECT_FALSE(start_editor(editor, QString::fromStdString(dir.initFile())));
  const Events& e = user.watcher.events;
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(e.back(), kFailure);
  // The messages before the last one are left open here. What counts is that the About box was not
  // reached.
  EXPECT_EQ(std::count(e.begin(), e.end(), "[logodlg]"), 0);
  EXPECT_EQ(editor.mainWindow(), nullptr);
}

TEST_F(Startup, MainWindowThatCannotBeMadeIsOutOfMemory) {
  StartupUser user;
  WindowlessEditor editor;
  EXPECT_FALSE(start_editor(editor, QString::fromStdString(dir.initFile())));
  // Neither the About box nor the name box appears, which shows that the main window is made
  // before the user is asked anything.
  EXPECT_EQ(user.watcher.events, (Events{"Error <37> : Out of memory !!!", kFailure}));
}

TEST_F(Startup, SecondInstanceIsRefused) {
  QString path = QString::fromStdString(dir.path("lpedit.lock"));
  // Both locks are in this one process and share a path. The first is still in scope, and so still
  // held, when the second tries.
  InstanceLock first(path);
  InstanceLock second(path);
  EXPECT_TRUE(first.acquire());
  EXPECT_FALSE(second.acquire());

  BoxWatcher watcher;
  showAlreadyRunningBox();
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].text, "An instance of the Editor is running already");
  EXPECT_EQ(watcher.seen[0].icon, QMessageBox::NoIcon);
  EXPECT_TRUE(watcher.seen[0].title.isEmpty());
}

// The lock is the user's whatever the environment says: $USER may be empty
// or name someone else.
TEST_F(Startup, InstanceLockIsNamedByTheUserId) {
  // USER belongs to the whole process, so its value is kept here and put back after the loop.
  // Otherwise later tests would run as "someone-else".
  QByteArray saved = qgetenv("USER");
  QString expected = QStringLiteral("lpedit-%1.lock").arg(::getuid());
  for (const char* user : {"", "someone-else"}) {
    qputenv("USER", user);
    // The slash in front makes the whole file name count, so a longer name with the same ending
    // does not pass.
    EXPECT_TRUE(InstanceLock::defaultPath().endsWith(QLatin1Char('/') + expected))
        << InstanceLock::defaultPath().toStdString();
  }
  qputenv("USER", saved);
}

}  // namespace
}  // namespace lp::ui
