#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "editor_test.h"
#include "frdb/init_cdb_label.h"
#include "lpdb/lpdb_open.h"
#include "lpdb/page_files.h"
#include "page/workspace.h"
#include "pagefiles/page_file_hooks.h"
#include "profile/profile_model.h"
#include "profile/profile_title.h"
#include "scripted_dialogs.h"
#include "scripted_page_dialogs.h"
#include "shell/startup_flags.h"
#include "test_workspace.h"
#include "ui/page/popup_window.h"
#include "ui/profile/draw_help_window.h"
#include "ui/profile/profile_graph.h"
#include "ui/profile/profile_screen.h"
#include "ui/profile/profile_window.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/commands.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screens.h"

namespace lp::ui {
namespace {

namespace c = command;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The revision's date and the creation stamp differ from run to run.
std::string without_stamps(const std::string& source) {
  static const std::regex stamps("(! Date:|!CTIME )[^\r]*");
  return std::regex_replace(source, stamps, "$1*");
}

std::filesystem::path expected_dir() {
  return std::filesystem::path(LP_SOURCE_DIR) / "tests/fixtures/profile_screen";
}

// The profile model as text: a line per phase, then a line per arrow
// segment, then the steps with their phase, time and cell.
std::string model_text(Workspace& ws) {
  ProfileModel& model = profile_of(ws);
  std::ostringstream out;
  for (const LINE_STRUCT& s : model.lines) {
    out << "phase " << s.phase << " " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2
        << " min " << s.time_start << "-" << s.time_end << " ft " << s.altitude_start << "-"
        << s.altitude_end << "\n";
  }
  for (const LINE_STRUCT& s : model.arrows) {
    out << "arrow " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2 << (s.box ? " box" : "")
        << "\n";
  }
  for (const TEXTBOX& box : boxes_of(ws.main_page)) {
    if (box.kind != object_kind::kExercise) continue;
    out << "step " << box.step_phase << " min " << box.step_time << " at " << box.col << ","
        << box.row << "\n";
  }
  return out.str();
}

// The main window on the first page of a new profile lesson, on the profile
// screen: cells of 8 x 16 pixels, so the default scale (-4000 to 40000 feet
// in 120 minutes) has 56 pixels a 10 minutes and 76 a 5000 feet, 0 feet at
// y 612 and 10000 feet at y 460. The initial-conditions step is made and
// its step editor closed.
class ProfileEditing : public EditorTest<> {
 protected:
  explicit ProfileEditing(
      const std::string& attrib = "PAGE_ATTRIB MAX_LESSON = 12, MAX_PAGE = 6, MULTI_PAGE;\r\n")
      : EditorTest(attrib) {}

  void SetUp() override {
    openPage({"Flight", true});
    ASSERT_EQ(window->currentScreen()->id(), ScreenId::ProfileEdit) << ui.texts().front();
    showsProfile();
    icStepOpened = closeStepEditor("Start");
    QApplication::processEvents();
    ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
  }

  // The editor's main window on the first page of a new lesson.
  void openPage(const ScreenDialogs::Created& lesson) {
    ASSERT_NO_FATAL_FAILURE(startEditor({1100, 900}));
    window->show();
    dialogs.creates = {lesson, {"Profile one", false}};
    for (int command : {c::kCreateLp, c::kCreateLp, c::kOpen}) {
      window->list()->selectRow(0);
      run(command);
    }
  }
  void beforeWindow() override {
    ASSERT_EQ(init_cdb_label(ws->catalog, ws->settings, ui), kOk);
    ws->state.cell_width = 8;
    ws->state.cell_height = 16;
    metrics.pageFont.setPixelSize(13);
  }
  void showsProfile() {
    screen = dynamic_cast<ProfileScreen*>(window->currentScreen());
    screen->setDialogs(&pageDialogs);
    graph = screen->profileView()->graph();
  }

  void run(int command) { window->runCommand(command); }
  // Answers true when a step editor was open.
  bool closeStepEditor(const char* text) {
    bool open = false;
    for (auto* detail : window->findChildren<QDialog*>(QStringLiteral("DETAIL"))) {
      if (!detail->isVisible()) continue;
      open = true;
      QTest::keyClicks(detail->findChild<QPlainTextEdit*>(QStringLiteral("edit1108")), text);
      detail->findChild<QPushButton*>(QStringLiteral("button1006"))->click();
    }
    return open;
  }
  void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(graph, button, {}, QPoint(x, y));
  }
  // From a pixel beside it: a move to where the pointer already is sends nothing.
  void move(int x, int y) {
    QTest::mouseMove(graph, QPoint(x + 1, y + 1));
    QTest::mouseMove(graph, QPoint(x, y));
  }
  // Answers the modal dialog `name` once it is up: each field takes its
  // text, then OK.
  void answerDialog(const char* name, std::vector<std::pair<const char*, const char*>> fields) {
    QTimer::singleShot(0, [this, name, fields] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || dialog->objectName() != QLatin1String(name)) {
        answered = "no " + std::string(name);
        if (dialog) dialog->close();
        return;
      }
      for (const auto& [field, text] : fields) {
        auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(field));
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(text));
      }
      answered = dialog->windowTitle().toStdString();
      dialog->findChild<QPushButton*>(QStringLiteral("button1012"))->click();
    });
  }
  void save() {
    dialogs.histories = {"drawn"};
    run(c::kSave);
  }
  std::string source() const {
    return read_file(page_source_name(ws->settings, ws->lesson.CurrentPageNumber()));
  }
  // The model and the page source written, each compared whole with its
  // expected file (LP_UPDATE_EXPECTED=1 writes them afresh).
  void expectFiles(const std::string& name) {
    save();
    ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
    const std::pair<std::string, std::string> files[] = {{name + ".model", model_text(*ws)},
                                                         {name + ".src", without_stamps(source())}};
    for (const auto& [file, text] : files) {
      std::filesystem::path path = expected_dir() / file;
      if (qEnvironmentVariableIsSet("LP_UPDATE_EXPECTED")) {
        std::filesystem::create_directories(expected_dir());
        std::ofstream(path, std::ios::binary) << text;
      }
      EXPECT_EQ(text, read_file(path)) << file;
    }
  }
  void drawFlight() {
    run(c::kLineMode);
    click(56, 612);
    move(112, 460);
    click(112, 460);
    click(224, 461);
    click(280, 612);
    click(300, 300, Qt::RightButton);
  }

  ProfileScreen* screen = nullptr;
  ProfileGraph* graph = nullptr;
  bool icStepOpened = false;
  std::string answered;
  QColor at(int x, int y) { return graph->grab().toImage().pixelColor(x, y); }
};

TEST_F(ProfileEditing, TheScreenShowsTheProfilePageFromItsFirstRow) {
  EXPECT_EQ(window->windowTitle(), "ZEM LESSON PLAN EDITOR - Profile Edit");
  const lp::PageView& view = ws->main_page.view;
  EXPECT_EQ(view.top_row, 2);
  EXPECT_EQ(view.left_column, 0);
  EXPECT_EQ(graph->width(), 672);
  EXPECT_EQ(graph->y(), 32);
  EXPECT_TRUE(window->toolBar()->button(c::kLineMode)->isVisible());
  EXPECT_TRUE(window->toolBar()->button(c::kFirstPhase + 4)->isVisible());
  EXPECT_FALSE(screen->drawHelp()->isVisible());
  // The Title box holds the lesson's title.
  EXPECT_EQ(screen->profileView()->titleField()->text(), "Flight");
  // The new page's initial-conditions step was opened for editing at once.
  EXPECT_TRUE(icStepOpened);
  EXPECT_EQ(model_text(*ws), "step -100 min 0 at 1,3\n");
}

TEST_F(ProfileEditing, LinesArrowsAndTheSelectionHaveTheirPens) {
  drawFlight();
  run(c::kArrowMode);
  click(400, 100);
  click(400, 200);
  click(400, 200, Qt::RightButton);
  EXPECT_EQ(at(70, 574), QColor(Qt::white));       // the climb
  EXPECT_EQ(at(400, 150), QColor(Qt::yellow));     // the arrow
  EXPECT_EQ(at(300, 300), QColor(0, 0, 128));      // the page
  EXPECT_EQ(at(300, 612), QColor(128, 128, 128));  // a grid line at 0 feet
  run(c::kArrowMode);
  click(170, 460);
  EXPECT_EQ(at(190, 459), QColor(128, 0, 0));  // the selected cruise (the caret aside)
  EXPECT_EQ(at(70, 574), QColor(Qt::white));
}

TEST_F(ProfileEditing, CreateStepTakesTheTimeUnderTheCursorAndLandsBesideItsPhase) {
  drawFlight();
  click(170, 460);  // the cruise becomes the current phase; the cursor is at column 21
  run(c::kStep);
  EXPECT_TRUE(closeStepEditor("Level off"));
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  expectFiles("step_on_cruise");
}

TEST_F(ProfileEditing, LineModeDrawsAClimbACruiseAndADescent) {
  run(c::kLineMode);
  EXPECT_TRUE(screen->drawHelp()->isVisible());
  click(56, 612);
  move(112, 460);
  EXPECT_EQ(screen->drawHelp()->status(), "Alt: 10000 ,Time: 0:20");
  click(112, 460);
  click(224, 461);
  click(280, 612);
  QTest::keyClick(graph, Qt::Key_Escape);
  EXPECT_FALSE(screen->drawing().active());
  EXPECT_FALSE(screen->drawHelp()->isVisible());
  expectFiles("climb_cruise_descent");
}

TEST_F(ProfileEditing, EscInTheDrawWindowEndsTheModeAndTheToolShowsItsState) {
  QToolButton* tool = window->toolBar()->button(c::kLineMode);
  const QImage plain = tool->icon().pixmap(16, 16).toImage();
  run(c::kLineMode);
  EXPECT_NE(tool->icon().pixmap(16, 16).toImage(), plain);  // ACTLINE while active
  click(56, 612);
  QTest::keyClick(screen->drawHelp(), Qt::Key_Escape);
  EXPECT_FALSE(screen->drawing().active());
  EXPECT_FALSE(screen->drawHelp()->isVisible());
  EXPECT_EQ(tool->icon().pixmap(16, 16).toImage(), plain);
  EXPECT_TRUE(profile_of(*ws).lines.empty());
}

TEST_F(ProfileEditing, AnArrowOfFivePointsIsAddedAtTheFifthClick) {
  drawFlight();
  run(c::kArrowMode);
  const QPoint points[] = {{400, 100}, {420, 100}, {440, 120}, {460, 120}};
  for (QPoint p : points) click(p.x(), p.y());
  EXPECT_TRUE(profile_of(*ws).arrows.empty());
  click(168, 455);
  EXPECT_EQ(profile_of(*ws).arrows.size(), 4u);
  run(c::kArrowMode);
  EXPECT_FALSE(screen->drawing().active());
  expectFiles("arrow");
}

TEST_F(ProfileEditing, ASelectedLineIsDeletedWithDelete) {
  drawFlight();
  // A click on the cruise line selects it.
  click(170, 460);
  ASSERT_NE(profile_of(*ws).selected_line, nullptr);
  EXPECT_EQ(profile_of(*ws).selected_line->phase, 201);
  std::size_t asked = dialogs.asked.size();
  run(c::kDelete);
  EXPECT_EQ(dialogs.asked.size(), asked);  // a phase without steps goes at once
  expectFiles("delete_cruise");
}

}  // namespace
}  // namespace lp::ui

namespace lp::ui {
namespace {

TEST_F(ProfileEditing, ADoubleClickOnTheSelectedCruiseModifiesItThroughThePhaseDialog) {
  drawFlight();
  click(190, 460);
  answerDialog("PHASEDEF", {{"edit1105", "30"}});
  QTest::mouseDClick(graph, Qt::LeftButton, {}, QPoint(190, 460));
  EXPECT_EQ(answered, "Cruise");
  // The cruise lasts 30 minutes; the descent after it moves on by 10.
  expectFiles("modify_cruise");
}

TEST_F(ProfileEditing, APhaseButtonDefinesANewPhaseThroughThePhaseDialog) {
  drawFlight();
  answerDialog("PHASEDEF",
               {{"edit1104", "50"}, {"edit1105", "10"}, {"edit1106", "0"}, {"edit1107", "0"}});
  run(c::kFirstPhase + 4);
  EXPECT_EQ(answered, "Landing");
  EXPECT_EQ(profile_of(*ws).lines.back().phase, 401);
}

TEST_F(ProfileEditing, OnlyTheTimeAxisScrollsAndLinesAreDrawnOnItsTimes) {
  answerDialog("modgrid", {{"edit1040", "3"}});
  run(c::kModifyGrid);
  // 18 steps of 56 pixels: 126 columns of which 84 are shown.
  QScrollBar* bar = screen->profileView()->timeBar();
  EXPECT_EQ(bar->maximum(), 42);
  EXPECT_FALSE(screen->profileView()->scrollBar()->isVisible());
  bar->setValue(14);  // 112 pixels: 20 minutes scrolled off
  EXPECT_EQ(ws->main_page.view.left_column, 14);
  EXPECT_EQ(ws->main_page.view.top_row, 2);
  // Page Up and Page Down turn the time axis, never the rows.
  QTest::keyClick(graph, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), 42);
  QTest::keyClick(graph, Qt::Key_PageUp);
  EXPECT_EQ(ws->main_page.view.left_column, 0);
  EXPECT_EQ(ws->main_page.view.top_row, 2);
  bar->setValue(14);
  run(c::kLineMode);
  click(0, 612);
  click(56, 460);
  QTest::keyClick(graph, Qt::Key_Escape);
  ASSERT_EQ(profile_of(*ws).lines.size(), 1u);
  const LINE_STRUCT& climb = profile_of(*ws).lines.front();
  EXPECT_EQ((std::array<int, 4>{climb.x1, climb.x2, climb.time_start, climb.time_end}),
            (std::array<int, 4>{112, 168, 20, 30}));
  EXPECT_EQ(at(14, 574), QColor(Qt::white));  // drawn where it was clicked
}

TEST_F(ProfileEditing, ModifyGridRescalesTheDrawnProfile) {
  drawFlight();
  answerDialog("modgrid", {{"edit1040", "3"}, {"edit1017", "20000"}});
  run(c::kModifyGrid);
  EXPECT_EQ(answered, "Modify Grid ");
  EXPECT_EQ(profile_of(*ws).scale.time_span, 180);
  expectFiles("modify_grid");
}

// A popup window over the profile takes every command: the profile tools
// wait, and Save keeps the profile's edited title for the profile page.
TEST_F(ProfileEditing, APopupWindowOverTheProfileTakesTheCommands) {
  click(40, 40);
  run(c::kPopup);
  ASSERT_NE(ws->main_page.context.current_box, nullptr);
  pageDialogs.popupChoices = {PopupChoice{PopupChoice::Kind::New, -1, "Note"}};
  run(c::kOpen);
  ASSERT_NE(screen->popupWindow(), nullptr);
  auto* menu = qobject_cast<QMenu*>(window->actions(c::kButton).front()->parent());
  Q_EMIT menu->aboutToShow();
  for (int number : {c::kLineMode, c::kModifyGrid, c::kStep}) {
    EXPECT_FALSE(window->commandEnabled(number)) << number;
  }
  QLineEdit* title = screen->profileView()->titleField();
  title->setText(QStringLiteral("Flight two"));
  title->setModified(true);
  run(c::kSave);
  EXPECT_EQ(fixed_box_text(*ws, object_kind::kTitle), "Note");
  run(c::kClose);
  EXPECT_EQ(screen->popupWindow(), nullptr);
  EXPECT_EQ(window->currentScreen()->id(), ScreenId::ProfileEdit);
  run(c::kSave);
  EXPECT_EQ(fixed_box_text(*ws, object_kind::kTitle), "Flight two");
}

}  // namespace
}  // namespace lp::ui

namespace lp::ui {
namespace {

// The frame of each scale kind, drawn in a profile window of its own on
// the default scale with grid lines off (cells of 8 x 16 pixels: the graph
// is 672 x 688); a Split Grid breaks at 15000 to 30000 feet.
struct FrameCase {
  std::int16_t kind;
  bool left, right, top, band;
  bool leftLabels, rightLabels;
};

class ProfileFrame : public testing::TestWithParam<FrameCase> {
 protected:
  void SetUp() override {
    ws = std::make_unique<Workspace>(InitSettings{}, ui, locker);
    ws->state.flags = editor_flag::kProfilePage;
    ws->state.cell_width = 8;
    ws->state.cell_height = 16;
    metrics.cell = {8, 16, 16, 8};
    palette = PagePalette::make(ws->settings, QPalette());
    ProfileModel& model = profile_of(*ws);
    model.scale = default_profile_scale();
    model.scale.kind = GetParam().kind;
    model.scale.flags = 0;
    model.scale.break_low = 15000;
    model.scale.break_high = 30000;
    window = std::make_unique<ProfileWindow>(*ws, metrics, palette);
    window->resize(900, 860);
    window->relayout();
  }
  QColor at(int x, int y) { return window->graph()->grab().toImage().pixelColor(x, y); }
  // Any white pixel in the window's rectangle: the text of a label.
  bool textIn(const QRect& r) {
    QImage shot = window->grab().toImage();
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (shot.pixelColor(x, y) == QColor(Qt::white)) return true;
      }
    }
    return false;
  }

  RecordingUiPort ui;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws;
  DisplayMetrics metrics;
  PagePalette palette;
  std::unique_ptr<ProfileWindow> window;
};

TEST_P(ProfileFrame, FollowsTheScaleKind) {
  const FrameCase& c = GetParam();
  const ProfileLayout& layout = profile_of(*ws).layout;
  const QColor white(Qt::white);
  const int middle = c.band ? layout.band_bottom + 40 : 300;
  EXPECT_EQ(at(300, layout.height), white);  // the time axis, always
  EXPECT_EQ(at(0, middle) == white, c.left);
  EXPECT_EQ(at(layout.width - 1, middle) == white, c.right);
  EXPECT_EQ(at(300, 0) == white, c.top);
  // The altitude labels beside the graph: three cells either side.
  const QRect g = window->graph()->geometry();
  EXPECT_EQ(textIn(QRect(g.left() - 28, g.top(), 24, layout.height)), c.leftLabels);
  EXPECT_EQ(textIn(QRect(g.left() + layout.width + 4, g.top(), 24, layout.height)), c.rightLabels);
  if (c.band) {
    EXPECT_EQ(at(300, layout.band_top), QColor(Qt::yellow));
    EXPECT_EQ(at(300, layout.band_bottom), QColor(Qt::yellow));
    // The frame is broken between the band's edges.
    EXPECT_NE(at(0, (layout.band_top + layout.band_bottom) / 2), white);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProfileFrame,
                         testing::Values(FrameCase{0, true, false, false, false, true, false},
                                         FrameCase{1, true, true, true, false, true, true},
                                         FrameCase{2, true, true, true, true, true, true},
                                         FrameCase{3, false, false, false, false, false, false}));

}  // namespace
}  // namespace lp::ui

namespace lp::ui {
namespace {

// A text lesson of a PROFILE_POPUP workspace, its first page open on the
// page screen.
class ProfilePopupEditing : public ProfileEditing {
 protected:
  ProfilePopupEditing()
      : ProfileEditing(
            "PAGE_ATTRIB MAX_LESSON = 12, MAX_PAGE = 6, MULTI_PAGE, PROFILE_POPUP;\r\n"
            "PROF_POPUP_PAGE RANGE = 2000 : 2099;\r\n") {}

  void SetUp() override {
    openPage({"Briefing", false});
    ASSERT_EQ(window->currentScreen()->id(), ScreenId::PageEdit);
    ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
  }
};

TEST_F(ProfilePopupEditing, TheLessonsProfileIsDrawnSavedAndLeftForItsTextPage) {
  QTimer::singleShot(0, [this] {
    QWidget* dialog = QApplication::activeModalWidget();
    answered = dialog ? dialog->objectName().toStdString() : "none";
    if (dialog) dialog->findChild<QPushButton*>(QStringLiteral("button1012"))->click();
  });
  run(c::kProfile);
  EXPECT_EQ(answered, "grid");
  ASSERT_EQ(window->currentScreen()->id(), ScreenId::ProfileEdit);
  showsProfile();
  EXPECT_EQ(model_text(*ws), "");  // no initial-conditions step here
  drawFlight();
  dialogs.exits = {ExitBox::SaveChanges};
  dialogs.histories = {"profile drawn"};
  run(c::kClose);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(window->currentScreen()->id(), ScreenId::PageEdit);
  EXPECT_EQ(page_kind(*ws), PageKind::Text);
  std::filesystem::path saved = std::filesystem::path(dir.path("src/page2000.src"));
  std::filesystem::path expected = expected_dir() / "profile_popup.src";
  if (qEnvironmentVariableIsSet("LP_UPDATE_EXPECTED")) {
    std::ofstream(expected, std::ios::binary) << without_stamps(read_file(saved));
  }
  EXPECT_EQ(without_stamps(read_file(saved)), read_file(expected));
}

// With PROFILE_POPUP the page number field names the profile page, the
// popup's while a popup window is open over it, and the profile page's again
// when it closes.
TEST_F(ProfilePopupEditing, ThePageNumberFieldNamesTheProfilePageAroundAPopup) {
  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget())
      dialog->findChild<QPushButton*>(QStringLiteral("button1012"))->click();
  });
  run(c::kProfile);
  ASSERT_EQ(window->currentScreen()->id(), ScreenId::ProfileEdit);
  showsProfile();
  auto numberField = [this] { return window->status()->text(StatusFields::Narrow); };
  EXPECT_EQ(numberField(), "2000");
  click(40, 40);
  run(c::kPopup);
  pageDialogs.popupChoices = {PopupChoice{PopupChoice::Kind::New, -1, "Note"}};
  run(c::kOpen);
  ASSERT_NE(screen->popupWindow(), nullptr);
  // With PROFILE_POPUP popups share the profile popup range.
  EXPECT_EQ(numberField(), "2001");
  run(c::kClose);
  EXPECT_EQ(screen->popupWindow(), nullptr);
  EXPECT_EQ(numberField(), "2000");
}

}  // namespace
}  // namespace lp::ui
