/*
 * Shows the help window on the user guide and checks that an empty topic loads the guide itself,
 * while a named topic ends up as the fragment of the browser's URL.
 */
#include "ui/shell/help_window.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace lp::ui {
namespace {

TEST(HelpWindow, OpensTheUserGuideAtItsContentsOrAtUsingHelp) {
  ASSERT_TRUE(QFileInfo::exists(HelpWindow::guidePath())) << HelpWindow::guidePath().toStdString();
  HelpWindow help;
  help.showTopic(QString());
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.browser()->source().fileName(), "user-guide.html");
  QString text = help.browser()->toPlainText();
  for (const char* part :
       {"Setting up a workspace", "The Lesson Plan Index", "Keys", "Using help"}) {
    // Streaming the part names the missing heading on failure.
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
  }
  help.showTopic(QStringLiteral("using-help"));
  EXPECT_EQ(help.browser()->source().fragment(), "using-help");
}

}  // namespace
}  // namespace lp::ui
