/*
 * Drives the page level and help text dialogs with key events and checks the text they keep or
 * store and how they close. Fields are looked up by object name through child(), and each dialog
 * is shown before keys are sent to it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "named_child.h"
#include "ui/page/help_text_dialog.h"
#include "ui/page/page_level_dialog.h"

namespace lp::ui {
namespace {

TEST(PageLevelDialog, ShowsTheLevelAndEnterStoresTheNumberTyped) {
  std::string stored;
  PageLevelDialog dialog(3, [&](const std::string& text) {
    stored = text;
    return true;
  });
  dialog.show();
  auto* field = child<QLineEdit>(dialog, "edit1003");
  EXPECT_EQ(field->text(), "3");
  QTest::keyClicks(field, "12");  // the shown level is selected and replaced
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(stored, "12");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

struct HelpKeys {
  const char* name;
  const char* typed;
  const char* expected;
};

// The dialog takes 3 lines of 6 characters. Keys go in one at a time, so a refusal drops a single
// key: the third Enter would start a fourth line and is ignored, and "gh" runs on behind "ef".
TEST(HelpTextDialog, KeepsTheLinesWithinTheLimitsAndRefusesQuotes) {
  const HelpKeys cases[] = {
      {"a quote", "it's", "its"},
      {"a full line", "abcdefgh", "abcdef"},
      {"lines", "ab\ncd\nef\ngh", "ab\ncd\nefgh"},
  };
  for (const HelpKeys& c : cases) {
    HelpTextDialog dialog(QString(), 6, 3);
    dialog.show();
    auto* field = child<QPlainTextEdit>(dialog, "edit1009");
    for (const char* p = c.typed; *p; ++p) {
      if (*p == '\n') {
        QTest::keyClick(field, Qt::Key_Return);
      } else {
        QTest::keyClicks(field, QString(QLatin1Char(*p)));
      }
    }
    EXPECT_EQ(dialog.text().toStdString(), c.expected) << c.name;
  }
}

// Joining the lines would give 8 characters where 6 fit, so both lines must come back as they
// were.
TEST(HelpTextDialog, ABackspaceThatMakesALineTooLongIsUndone) {
  HelpTextDialog dialog(QStringLiteral("abcd\nefgh"), 6, 3);
  dialog.show();
  auto* field = child<QPlainTextEdit>(dialog, "edit1009");
  QTextCursor cursor = field->textCursor();
  cursor.setPosition(5);  // the start of the second line
  field->setTextCursor(cursor);
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(dialog.text(), "abcd\nefgh");
  EXPECT_EQ(dialog.objectName(), "helptext");
  QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace lp::ui
