/*
 * Exercises the shell's small dialogs: creating a lesson, revision history, passwords, the save
 * question and the about box. Most get a callback that decides whether the input is good; the
 * tests supply their own, record what reaches it and choose its answer, then check that a refusal
 * shows a box and leaves the dialog open. These dialogs are shown without blocking and accepted
 * directly or by key. The save question blocks its caller, so there a BoxWatcher answers it from a
 * timer.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "box_watcher.h"
#include "shell/recording_ui_port.h"
#include "ui/shell/about_box.h"
#include "ui/shell/create_dialog.h"
#include "ui/shell/exit_box.h"
#include "ui/shell/history_dialog.h"
#include "ui/shell/lesson_password_dialog.h"
#include "ui/shell/password_dialog.h"

namespace lp::ui {
namespace {

using Texts = std::vector<std::string>;

// The same dialog is accepted twice, first without a title and then with one. With default options
// the result is not a profile lesson.
TEST(CreateDialog, EmptyTitleIsRefusedAndTheDialogStays) {
  RecordingUiPort ui;
  CreateDialog dialog(ui, {});
  EXPECT_EQ(dialog.windowTitle(), "Create LP");
  dialog.show();
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(ui.texts(), Texts{"Error <203> : Empty title"});
  QTest::keyClicks(dialog.titleField(), "Holding pattern");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.profileChosen());
}

// The revision history dialog hands its text to the flow; a refusal keeps
// it open, and the keyboard alone reaches OK and CANCEL.
TEST(HistoryDialog, RefusedTextKeepsItOpenAndOkTakesTheText) {
  RecordingUiPort ui;
  std::vector<std::string> handed;
  // Stands in for the flow: it returns status 83 for empty text and kOk otherwise. The dialog
  // passes even an empty text on and leaves the verdict to this callback, which is why `handed`
  // ends with "" as its first entry.
  HistoryDialog dialog(ui, [&handed](const std::string& text) {
    handed.push_back(text);
    return text.empty() ? StatusWord{83} : kOk;
  });
  EXPECT_EQ(dialog.objectName(), "history");
  EXPECT_EQ(dialog.windowTitle(), "Revision History");
  auto* ok = dialog.findChild<QPushButton*>("button1012");
  auto* cancel = dialog.findChild<QPushButton*>("button1011");
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), "CANCEL");
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Return);  // OK is the default button
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(ui.texts(), Texts{"Error <83> : Empty history text"});
  QTest::keyClicks(dialog.field(), "Holding added");
  QTest::keyClick(dialog.field(), Qt::Key_Tab);  // Tab leaves the field
  EXPECT_FALSE(dialog.field()->hasFocus());
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(handed, (Texts{"", "Holding added"}));
}

// The callback would accept the text, so a dialog that treated Escape like OK would set `handed`
// and end as Accepted.
TEST(HistoryDialog, EscapeIsCancel) {
  RecordingUiPort ui;
  bool handed = false;
  HistoryDialog dialog(ui, [&handed](const std::string&) {
    handed = true;
    return kOk;
  });
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(handed);
}

// The 43 characters typed end as the first 26, "A title that is much too l".
TEST(CreateDialog, TitleIsCutToItsLimit) {
  RecordingUiPort ui;
  CreateDialog::Options options;
  options.titleLimit = 26;
  CreateDialog dialog(ui, options);
  QTest::keyClicks(dialog.titleField(), "A title that is much too long for the field");
  EXPECT_EQ(dialog.title().size(), 26);
}

TEST(CreateDialog, ProfileTypeRunsTheGridDialogAndStaysWhenItIsNotConfirmed) {
  RecordingUiPort ui;
  int asked = 0;
  bool confirm = false;
  CreateDialog::Options options;
  options.showType = true;
  // Captures by reference, so setting `confirm` later changes the answer of the dialog already
  // open. The count shows that the question is put again on the second accept and not remembered
  // from the first.
  options.confirmProfile = [&] {
    ++asked;
    return confirm;
  };
  CreateDialog dialog(ui, options);
  dialog.show();
  EXPECT_TRUE(dialog.profileType()->isChecked());
  QTest::keyClicks(dialog.titleField(), "Circuit");
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  confirm = true;
  dialog.accept();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.profileChosen());
}

TEST(CreateDialog, TypeGroupHiddenOrWithoutGridDialogMakesTextLessons) {
  RecordingUiPort ui;
  CreateDialog::Options options;
  options.showType = true;
  // The type group is asked for, but without a confirmProfile callback the profile choice is
  // disabled and text is preselected.
  CreateDialog dialog(ui, options);
  dialog.show();
  EXPECT_FALSE(dialog.profileType()->isEnabled());
  EXPECT_TRUE(dialog.textType()->isChecked());
  // Default options leave the whole choice out of sight.
  CreateDialog plain(ui, {});
  plain.show();
  EXPECT_FALSE(plain.textType()->isVisible());
}

TEST(PasswordDialog, WrongPasswordIsShownAndTheFieldEmptied) {
  RecordingUiPort ui;
  std::vector<std::string> tried;
  // Answers 63 for a wrong password, and the dialog turns that status into its box.
  PasswordDialog dialog(ui, [&](const std::string& p) -> StatusWord {
    tried.push_back(p);
    return p == "secret" ? 0 : 63;
  });
  EXPECT_EQ(dialog.windowTitle(), "Enter lesson password");
  EXPECT_EQ(dialog.field()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dialog.field()->maxLength(), 9);
  dialog.show();
  QTest::keyClicks(dialog.field(), "guess");
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.field()->text().isEmpty());
  EXPECT_EQ(ui.texts(), Texts{"Error <63> : Access denied, incorrect password"});
  // Typed without clearing the field first: the refusal has emptied it, so the callback receives
  // "secret" and not "guesssecret".
  QTest::keyClicks(dialog.field(), "secret");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(tried, (Texts{"guess", "secret"}));
}

// Keeps the requests that reach the lesson and answers them with `answer`, read at the time of the
// call. The callback holds a pointer to this object, so it is declared before the dialog that uses
// it.
struct Applied {
  std::vector<LessonPasswordDialog::Request> requests;
  StatusWord answer = 0;
  LessonPasswordDialog::Apply apply() {
    return [this](const LessonPasswordDialog::Request& r) {
      requests.push_back(r);
      return answer;
    };
  }
};

// Starts from a lesson without a password, so the field for the current one is hidden. The empty
// and the mismatched entry are both caught by the dialog itself; `applied` sees nothing until the
// two fields agree.
TEST(LessonPasswordDialog, NewPasswordMustBeTypedTwiceAlikeAndNotEmpty) {
  RecordingUiPort ui;
  Applied applied;
  LessonPasswordDialog dialog(ui, false, applied.apply());
  dialog.show();
  EXPECT_FALSE(dialog.currentField()->isVisible());
  dialog.accept();
  QTest::keyClicks(dialog.newField(), "alpha");
  QTest::keyClicks(dialog.verifyField(), "alpah");
  dialog.accept();
  EXPECT_EQ(ui.texts(), (Texts{"Error <116> : Empty password",
                               "Error <62> : Verification error, the passwords are not the same"}));
  EXPECT_TRUE(applied.requests.empty());
  EXPECT_TRUE(dialog.isVisible());
  // Passes only if the refusal kept "alpha" in the new field and made room for fresh text in the
  // verify field.
  QTest::keyClicks(dialog.verifyField(), "alpha");
  dialog.accept();
  ASSERT_EQ(applied.requests.size(), 1u);
  EXPECT_EQ(applied.requests[0].action, LessonPasswordDialog::Action::Set);
  EXPECT_EQ(applied.requests[0].password, "alpha");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// With a password already set, removal needs the current one alone. The dialog cannot judge it, so
// the request goes out with the wrong text, and the status 63 that comes back keeps the dialog
// open with the field emptied.
TEST(LessonPasswordDialog, RemovingAsksOnlyTheCurrentPasswordAndShowsARefusal) {
  RecordingUiPort ui;
  Applied applied;
  applied.answer = 63;
  LessonPasswordDialog dialog(ui, true, applied.apply());
  dialog.show();
  dialog.removeChoice()->setChecked(true);
  EXPECT_FALSE(dialog.newField()->isEnabled());
  QTest::keyClicks(dialog.currentField(), "wrong");
  dialog.accept();
  EXPECT_EQ(ui.texts(), Texts{"Error <63> : Access denied, incorrect password"});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.currentField()->text().isEmpty());
  ASSERT_EQ(applied.requests.size(), 1u);
  EXPECT_EQ(applied.requests[0].action, LessonPasswordDialog::Action::Remove);
  EXPECT_EQ(applied.requests[0].current, "wrong");
}

TEST(ExitBox, AsksWhetherToSaveAndAnswersWithTheButtonsCommand) {
  BoxWatcher watcher;
  std::vector<QString> texts;
  // Must be set before ask(), which does not return until the dialog is closed. The click at the
  // end of the handler closes it and lets ask() return.
  watcher.onDialog = [&](QWidget* w) {
    for (auto* label : w->findChildren<QLabel*>()) texts.push_back(label->text());
    EXPECT_EQ(w->windowTitle(), "Close");
    w->findChild<QPushButton*>("button412")->click();
  };
  EXPECT_EQ(ExitBox::ask(nullptr), ExitBox::SaveChanges);
  EXPECT_EQ(texts, std::vector<QString>{"Page is modified, SAVE CHANGES?"});
  // Replaces the first handler, so the second round adds nothing to `texts` and answers with the
  // other button.
  watcher.onDialog = [](QWidget* w) { w->findChild<QPushButton*>("button1011")->click(); };
  EXPECT_EQ(ExitBox::ask(nullptr), ExitBox::Cancel);
}

TEST(AboutBox, ShowsTheLogoAndVersionAndClosesOnEnter) {
  AboutBox box;
  EXPECT_EQ(box.windowTitle(), "About");
  QLabel* logo = box.findChild<QLabel*>("zemlogo");
  ASSERT_NE(logo, nullptr);
  // A null pixmap would mean that the label exists but its picture was not loaded.
  EXPECT_FALSE(logo->pixmap().isNull());
  std::vector<QString> texts;
  for (auto* label : box.findChildren<QLabel*>()) texts.push_back(label->text());
  // Compares the whole label text, so this line has to change together with the version shown in
  // the box.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Version 4.1 - May 27, 2005"), texts.end());
  box.show();
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace lp::ui
