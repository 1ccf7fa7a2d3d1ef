/*
 * Checks the user name rule twice: directly on strings through a table of cases, and through the
 * dialog with simulated typing. The dialog tests use a recording port, so error messages can be
 * compared as text.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "shell/recording_ui_port.h"
#include "ui/shell/user_name_box.h"
#include "shell/user_name_rule.h"

namespace lp::ui {
namespace {

struct NameCase {
  std::string typed;
  StatusWord status;
  std::string stored;
  // GoogleTest finds this by argument lookup and labels a case by its typed name alone.
  friend void PrintTo(const NameCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.typed);
  }
};

class UserNameRule : public testing::TestWithParam<NameCase> {};

TEST_P(UserNameRule, ReadsNineAndNeedsThree) {
  // The preset value shows that a rejected name leaves the stored one untouched.
  std::string name = "before";
  EXPECT_EQ(accept_user_name(GetParam().typed, name), GetParam().status);
  EXPECT_EQ(name, GetParam().stored);
}

// Two characters fail and three pass; the ten of "instructor" are cut to nine, "instructo".
INSTANTIATE_TEST_SUITE_P(Names, UserNameRule,
                         testing::Values(NameCase{"", 59, "before"}, NameCase{"ab", 59, "before"},
                                         NameCase{"abc", 0, "abc"},
                                         NameCase{"instructor", 0, "instructo"},
                                         NameCase{"\xe9t\xe9", 0, "\xe9t\xe9"}));

TEST(UserNameBox, ShortNameShowsFiftyNineAndStaysOpen) {
  RecordingUiPort ui;
  UserNameBox box(ui);
  box.show();
  QTest::keyClicks(box.nameField(), "ab");
  QTest::keyClick(box.nameField(), Qt::Key_Return);
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{"Error <59> : Username must be longer than 2 characters"}));
  // The rejected "ab" stays in the field, so these keys extend it to "abcd".
  QTest::keyClicks(box.nameField(), "cd");
  QTest::keyClick(box.nameField(), Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
  EXPECT_EQ(box.userName(), "abcd");
}

TEST(UserNameBox, TakesAtMostNineCharactersAndLatinOneBytes) {
  RecordingUiPort ui;
  UserNameBox box(ui);
  EXPECT_EQ(box.windowTitle(), "ZEM Vorovo Dedu Zedodi");
  box.show();
  // Nine characters remain, "J\xf6rg-Inst", with \xf6 as one byte where UTF-8 would need two.
  box.nameField()->setText(QString::fromLatin1("J\xf6rg-Instructor"));
  box.accept();
  EXPECT_EQ(box.userName(), "J\xf6rg-Inst");
}

}  // namespace
}  // namespace lp::ui
