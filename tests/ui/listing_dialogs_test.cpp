/*
 * Works the real preview, history and directory dialogs through their child widgets, found by
 * object name, and checks the viewer commands and files that result. A test stores a callback in
 * listings and then runs the menu command; the callback is called from within that command, while
 * the dialog exists. The chooser for the copy target is tested on its own, and the copy command
 * gets its target from a plain string instead. SetUp leaves the sub-index of lesson 3 open, so
 * tests on the index run the close command first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editor_test.h"
#include "flows/listing_flows.h"
#include "listings/viewer_launch.h"
#include "listings/write_listing.h"
#include "lpdb/page_files.h"
#include "named_child.h"
#include "pagefiles/page_file_hooks.h"
#include "save_picture.h"
#include "scripted_dialogs.h"
#include "shell/startup_flags.h"
#include "test_workspace.h"
#include "ui/listings/copy_target_dialog.h"
#include "ui/listings/directory_dialog.h"
#include "ui/listings/history_print_dialog.h"
#include "ui/listings/preview_dialog.h"
#include "ui/page/page_palette.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/commands.h"
#include "ui/shell/display_metrics.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screens.h"

namespace lp::ui {
namespace {

namespace c = command;
using Args = std::vector<std::string>;

// The real listing dialogs, shown without their own event loop: the test
// works each one as a user would, then it is gone.
class DrivenListingDialogs : public ListingQuestions {
 public:
  // Set the matching callback before running the command: calling an empty std::function throws
  // std::bad_function_call.
  std::function<void(PreviewDialog&)> preview;
  std::function<void(HistoryPrintDialog&)> history;
  std::function<void(DirectoryDialog&)> directory;
  std::string target;

  void ask_preview(const PreviewRows& rows, const PreviewApply& apply) override {
    // The dialog lives on the stack and is gone when the callback returns, so a test must not keep
    // pointers to its widgets. show() returns at once, unlike exec(), which lets the callback do
    // the clicking.
    PreviewDialog dialog(rows, apply);
    dialog.show();
    preview(dialog);
  }
  void ask_history_listing(const HistoryListingRequest& preset,
                           const HistoryListingApply& apply) override {
    HistoryPrintDialog dialog(preset, apply);
    dialog.show();
    history(dialog);
  }
  void ask_directory(const DirectoryApply& apply) override {
    DirectoryDialog dialog(apply);
    dialog.show();
    directory(dialog);
  }
  // Returns a value even when target is empty, so this class cannot play a cancelled chooser.
  std::optional<std::string> choose_target_directory() override { return target; }
};

void click(QWidget& dialog, const char* name) {
  QAbstractButton* button = child<QAbstractButton>(dialog, name);
  // A fatal assertion leaves just this helper: the test is marked as failed but goes on after the
  // call.
  ASSERT_NE(button, nullptr);
  button->click();
}

bool checked(QWidget& dialog, const char* name) {
  return child<QAbstractButton>(dialog, name)->isChecked();
}

bool enabled(QWidget& dialog, const char* name) {
  return child<QWidget>(dialog, name)->isEnabled();
}

std::string file_text_of(const std::string& path) {
  // Binary mode keeps the \r\n line ends that the tests compare. A file that cannot be opened
  // gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the dialogs' pictures go: the test directory, to be looked at.
QDir picture_dir() {
  QDir dir(QString::fromStdString(std::filesystem::temp_directory_path().string()));
  QString root = qEnvironmentVariable("LP_TEST_TMPDIR");
  // LP_TEST_TMPDIR takes the place of the system's temporary directory when it is set.
  if (!root.isEmpty()) dir.setPath(root);
  dir.mkpath(QStringLiteral("listing-dialogs"));
  dir.cd(QStringLiteral("listing-dialogs"));
  return dir;
}

// The main window on a workspace with lessons 1 and 3, lesson 3 of two
// pages; the listing dialogs are worked by the test.
class ListingDialogs : public EditorTest<> {
 protected:
  ListingDialogs() : EditorTest("PAGE_ATTRIB MAX_LESSON = 12, MAX_PAGE = 6, MULTI_PAGE;\r\n") {}

  void beforeWindow() override { install_listing_hooks(*ws); }
  void SetUp() override {
    // The window gets the listings object here, and the fixture keeps its own share of it, so a
    // test can still set callbacks once the window is running.
    ASSERT_NO_FATAL_FAILURE(startEditor({1024, 768}, listings));
    createLesson(0, "Take-off");
    createLesson(2, "Approach");
    for (const char* title : {"Briefing", "Descent"}) {
      dialogs.creates.push_back({title, false});
      // The page count is also the next free row: 0 for "Briefing", then 1 for "Descent". It is
      // read from the open lesson, which createLesson leaves at lesson 3.
      select(ws->lesson.lesson.page_count);
      run(c::kCreateLp);
    }
    ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
  }

  void select(int row) { window->list()->selectRow(row); }
  void run(int command) { window->runCommand(command); }
  void createLesson(int slot, const std::string& title) {
    select(slot);
    dialogs.creates.push_back({title, false});
    run(c::kCreateLp);
    ws->state.PageChanged = 0;
    // The first lesson is closed again so that the next one can be created in the index; the
    // lesson in slot 2 stays open for its pages.
    if (slot == 0) run(c::kClose);
  }
  // The name is appended without a separator, so SRCPATH has to end in one.
  std::string src(const char* name) const { return ws->settings.SRCPATH + name; }

  std::shared_ptr<DrivenListingDialogs> listings = std::make_shared<DrivenListingDialogs>();
};

TEST_F(ListingDialogs, PreviewWritesEachOkAndStaysOpen) {
  ASSERT_EQ(window->currentScreen()->id(), ScreenId::SubIndex);
  select(1);
  listings->preview = [&](PreviewDialog& dialog) {
    save_picture(dialog, picture_dir(), "preview.png");
    EXPECT_EQ(dialog.windowTitle(), "Preview");
    QListWidget* rows = child<QListWidget>(dialog, "list1015");
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(rows->item(0)->text(), "Briefing\t   1");
    // The dialog starts on the row selected in the window.
    EXPECT_EQ(rows->currentRow(), 1);
    EXPECT_EQ(child<QLabel>(dialog, "static1008")->text(), "\tTitle\t\t\t\tPage#");
    click(dialog, "button701");
    // The first OK lists row 1, "Descent", and Enter then lists row 0, "Briefing". That is why
    // lpag0002.lst comes before lpag0001.lst in the viewer starts below.
    click(dialog, "button1012");
    EXPECT_TRUE(dialog.isVisible());
    rows->setCurrentRow(0);
    QTest::keyClick(&dialog, Qt::Key_Return);  // Enter is OK too
    EXPECT_TRUE(dialog.isVisible());
    // Escape is what closes the dialog; both OKs left it open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
  };
  run(c::kPreview);
  ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(ui.viewer_starts, (std::vector<Args>{view_command(src("lpag0002.lst")),
                                                 view_command(src("lpag0001.lst"))}));
}

// The two check boxes switch between the lists and keep the screen and the
// printer consistent; Select All prints every lesson in one list.
TEST_F(ListingDialogs, SelectAllPrintsEveryLessonInOneList) {
  run(c::kClose);
  ASSERT_EQ(window->currentScreen()->id(), ScreenId::LessonIndex);
  select(2);
  listings->preview = [&](PreviewDialog& dialog) {
    QListWidget* single = child<QListWidget>(dialog, "list1015");
    QListWidget* multiple = child<QListWidget>(dialog, "list1001");
    // Compared by text, because the row in this list need not be the slot: the index has twelve
    // rows, while Select All finds two lessons here.
    EXPECT_EQ(single->item(single->currentRow())->text(), "3\tApproach");
    EXPECT_EQ(child<QLabel>(dialog, "static1008")->text(), "Lesson #\t\tTitle");
    // The first click swaps in the list for multiple selection, where button703 is cleared and
    // disabled. The second click swaps back and checks button703 again.
    click(dialog, "button1013");
    EXPECT_TRUE(multiple->isVisible());
    EXPECT_FALSE(single->isVisible());
    EXPECT_FALSE(checked(dialog, "button703"));
    EXPECT_FALSE(enabled(dialog, "button703"));
    click(dialog, "button1013");
    EXPECT_TRUE(single->isVisible());
    EXPECT_TRUE(checked(dialog, "button703"));
    // Select All switches to the multiple list by itself and moves the choice from button703 to
    // button705. Both existing lessons are selected.
    click(dialog, "button1017");
    EXPECT_TRUE(checked(dialog, "button1013"));
    EXPECT_TRUE(checked(dialog, "button705"));
    EXPECT_FALSE(checked(dialog, "button703"));
    EXPECT_EQ(multiple->selectedItems().size(), 2);
    save_picture(dialog, picture_dir(), "preview_select_all.png");
    // The number typed here reaches the viewer as "-p2".
    child<QLineEdit>(dialog, "edit1009")->setText("2");
    click(dialog, "button1012");
    // Taking Select All back returns to the single list and enables button703, but leaves it
    // unchecked, unlike the plain switch above.
    click(dialog, "button1017");
    EXPECT_FALSE(checked(dialog, "button1013"));
    EXPECT_TRUE(enabled(dialog, "button703"));
    EXPECT_FALSE(checked(dialog, "button703"));
    click(dialog, "button1011");
  };
  run(c::kPreview);
  ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
  // Two lessons give one viewer start, although each has its own file, named after the lesson
  // number counted from 1.
  ASSERT_EQ(ui.viewer_starts.size(), 1u);
  EXPECT_EQ(ui.viewer_starts[0][1], "-p2");
  EXPECT_TRUE(std::filesystem::exists(src("lpln0001.lst")));
  EXPECT_TRUE(std::filesystem::exists(src("lpln0003.lst")));
  // The file name follows a two-character prefix in this argument, so substr(2) cuts it off before
  // the list is removed.
  std::filesystem::remove(ui.viewer_starts[0][2].substr(2));
}

TEST_F(ListingDialogs, HistoryListsTheSelectedLesson) {
  run(c::kClose);
  select(2);
  QString before = QDir::currentPath();
  // The listing goes to the current directory under a relative name, so the test moves into its
  // own directory. It moves back before the checks, as the current directory belongs to the whole
  // process.
  QDir::setCurrent(QString::fromStdString(dir.path("")));
  listings->history = [&](HistoryPrintDialog& dialog) {
    save_picture(dialog, picture_dir(), "hisprint.png");
    EXPECT_EQ(dialog.windowTitle(), "History");
    EXPECT_TRUE(checked(dialog, "button701"));
    // The preset comes from the selected row 2, which is lesson 3.
    EXPECT_EQ(child<QLineEdit>(dialog, "edit1027")->text(), "3");
    EXPECT_EQ(dialog.focusWidget(), child<QWidget>(dialog, "button1012"));  // Enter lists it
    click(dialog, "button1012");
    EXPECT_TRUE(dialog.isVisible());
    click(dialog, "button1011");
  };
  run(c::kHistory);
  QDir::setCurrent(before);
  EXPECT_EQ(ui.viewer_starts, std::vector<Args>{view_command("history.lst")});
  std::string text = file_text_of(dir.path("history.lst"));
  // This lesson has no history entries, so the listing consists of its heading alone.
  EXPECT_EQ(text, "\r\n\r\n\r\nLESSON #3   : <Approach>\r\n\r\n");
}

TEST_F(ListingDialogs, DirectoryRefusesAnEmptyNameThenWritesTheFile) {
  run(c::kClose);
  listings->directory = [&](DirectoryDialog& dialog) {
    save_picture(dialog, picture_dir(), "dir.png");
    EXPECT_EQ(dialog.windowTitle(), "Directory");
    QLineEdit* name = child<QLineEdit>(dialog, "edit1009");
    EXPECT_EQ(name->text(), "lpdir.lst");
    name->clear();
    // The empty name brings message 81 and keeps the dialog open for another try. With a name
    // given, Enter writes the file and closes the dialog, whereas OK in the preview keeps it open.
    click(dialog, "button1012");
    EXPECT_TRUE(dialog.isVisible());
    name->setText("all.lst");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
  };
  run(c::kDirectory);
  EXPECT_EQ(ui.texts(), Args{"Error <81> : Field empty, value must be entered     [file name]"});
  // The directory listing goes next to the database, in LPDBPATH, and not to SRCPATH.
  std::string text = file_text_of(ws->settings.LPDBPATH + "all.lst");
  // The leading line end ties the lesson number to the start of a line, so a digit elsewhere
  // cannot match.
  EXPECT_NE(text.find("\r\n1        Take-off"), std::string::npos);
  EXPECT_NE(text.find("\r\n3        Approach"), std::string::npos);
}

TEST_F(ListingDialogs, CopyToDiskCopiesThePagesOfTheSelectedLesson) {
  run(c::kClose);
  std::filesystem::path target = std::filesystem::path(dir.path("copy"));
  std::filesystem::create_directory(target);
  for (int number : {1, 2}) {
    // Stand-alone source files for pages 1 and 2 of lesson 3, which have not been opened in this
    // test.
    std::ofstream(page_source_name(ws->settings, number)) << "page " << number;
  }
  // The target ends in a slash, as the one from CopyTargetDialog does, since the file name follows
  // it directly.
  listings->target = target.string() + "/";
  select(2);
  run(c::kCopyToDisk);
  EXPECT_TRUE(std::filesystem::exists(target / "page0001.src"));
  EXPECT_TRUE(std::filesystem::exists(target / "page0002.src"));
  EXPECT_NE(std::find(ui.working_events.begin(), ui.working_events.end(),
                      "caption:copy to " + target.string() + "/page0002.src"),
            ui.working_events.end());
}

// The chooser lists directories only and goes into one on Enter.
TEST(CopyTargetDialogTest, ListsDirectoriesAndGoesIntoThem) {
  QTemporaryDir root;
  // The nested "old" and the plain file must not show up: the list holds one level, and
  // directories only.
  QDir(root.path()).mkpath(QStringLiteral("lessons/old"));
  QFile(root.filePath(QStringLiteral("file.txt"))).open(QIODevice::WriteOnly);
  CopyTargetDialog dialog(root.path());
  save_picture(dialog, picture_dir(), "copy_to_disk.png");
  EXPECT_EQ(dialog.windowTitle(), "Copy to Disk");
  QListWidget* list = child<QListWidget>(dialog, "list1000");
  QStringList shown;
  for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
  EXPECT_EQ(shown, (QStringList{"[..]", "[lessons]"}));
  list->setCurrentRow(1);
  // The key goes to the list and not to the dialog, so Enter means going into the row; row 0 would
  // be the way up.
  QTest::keyClick(list, Qt::Key_Return);
  // Compared in canonical form, because the temporary directory may be reached through a symbolic
  // link.
  EXPECT_EQ(dialog.currentDirectory(), QDir(root.filePath("lessons")).canonicalPath());
  EXPECT_EQ(child<QLabel>(dialog, "static1088")->text(), dialog.currentDirectory());
  click(dialog, "button1012");
  // The target is in the encoding of file names and carries a closing slash.
  EXPECT_EQ(dialog.target(),
            QFile::encodeName(QDir(root.filePath("lessons")).canonicalPath() + "/").toStdString());
}

TEST(CopyTargetDialogTest, TypedTargetIsTakenRelativeToTheDirectoryShown) {
  QTemporaryDir root;
  CopyTargetDialog dialog(root.path());
  dialog.show();
  // "sub" has not been created: the typed name is joined to the directory shown, and the target is
  // accepted all the same.
  child<QLineEdit>(dialog, "edit1008")->setText("sub");
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.target(),
            QFile::encodeName(QDir(root.path()).absoluteFilePath("sub") + "/").toStdString());
}

}  // namespace
}  // namespace lp::ui
