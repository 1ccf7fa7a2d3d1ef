// Lesson passwords: the protected form, exact comparison, legacy upgrade.
#include <gtest/gtest.h>

#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_password.h"
#include "lpdb/lpdb_fixture.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// Checks how a lesson is locked, unlocked and compared with a given password. Locking stores a
// protected form and sets two flags, one for the lock and one for the form of the stored bytes.
// Checking reads the second flag to decide how to compare, and turns clear text into the protected
// form once it matches.
class PasswordTest : public LpdbTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(open(), kOk);
    ASSERT_EQ(create_lesson(0, "Secret"), kOk);
  }
};

// Equal input has to give equal output, as a check protects the given text again and compares the
// results.
TEST(ProtectedPassword, IsStableCaseSensitiveAndNotTheText) {
  ProtectedPassword a{};
  ProtectedPassword again{};
  ProtectedPassword upper{};
  ASSERT_TRUE(protect_password("Pilot", a));
  ASSERT_TRUE(protect_password("Pilot", again));
  ASSERT_TRUE(protect_password("PILOT", upper));
  EXPECT_EQ(a, again);
  EXPECT_NE(a, upper);
  EXPECT_NE(std::string(a.begin(), a.begin() + 5), "Pilot");
}

TEST_F(PasswordTest, LockStoresOnlyTheProtectedForm) {
  ASSERT_EQ(lock_lesson(*db, 0, "Pilot"), kOk);
  LessonEntry locked = lesson(0);
  EXPECT_EQ(locked.flags & (lesson_flag::kProtected | lesson_flag::kProtectedForm),
            lesson_flag::kProtected | lesson_flag::kProtectedForm);
  ProtectedPassword form{};
  ASSERT_TRUE(protect_password("Pilot", form));
  EXPECT_EQ(locked.password, form);
  std::string file = read_text(lpdb_file());
  EXPECT_EQ(file.find("Pilot"), std::string::npos);

  EXPECT_EQ(check_lesson_password(*db, 0, "Pilot"), kOk);
  EXPECT_EQ(check_lesson_password(*db, 0, "pilot"), msg::kAccessDenied);
  // A refused unlock must leave the lock in place; the right password clears both flags, after
  // which any text is accepted.
  EXPECT_EQ(unlock_lesson(*db, 0, "PILOT"), msg::kAccessDenied);
  EXPECT_EQ(lesson(0).flags & lesson_flag::kProtected, lesson_flag::kProtected);
  EXPECT_EQ(unlock_lesson(*db, 0, "Pilot"), kOk);
  EXPECT_EQ(lesson(0).flags & (lesson_flag::kProtected | lesson_flag::kProtectedForm), 0);
  EXPECT_EQ(check_lesson_password(*db, 0, "anything"), kOk);
}

TEST_F(PasswordTest, ClearTextOfAnOlderFileIsAcceptedAndUpgraded) {
  LessonEntry old = lesson(0);
  // The lock flag without kProtectedForm marks the stored bytes as clear text.
  old.flags = lesson_flag::kProtected;
  old.password = {'O', 'l', 'd', 'P', 'w', 0, 0, 0, 0, 0};
  ASSERT_EQ(update_lesson(*db, context, 0, &old), kOk);

  EXPECT_EQ(check_lesson_password(*db, 0, "oldpw"), msg::kAccessDenied);
  // A wrong password must not trigger the upgrade, so the stored bytes stay as they were.
  EXPECT_EQ(lesson(0).password, old.password);
  EXPECT_EQ(check_lesson_password(*db, 0, "OldPw"), kOk);
  LessonEntry upgraded = lesson(0);
  EXPECT_NE(upgraded.flags & lesson_flag::kProtectedForm, 0);
  ProtectedPassword form{};
  ASSERT_TRUE(protect_password("OldPw", form));
  EXPECT_EQ(upgraded.password, form);
  // This second check goes through the protected form that the first one stored.
  EXPECT_EQ(check_lesson_password(*db, 0, "OldPw"), kOk);
}

TEST_F(PasswordTest, EmptyPasswordsAndFreeSlotsAreRefused) {
  EXPECT_EQ(lock_lesson(*db, 0, ""), msg::kEmptyPassword);
  EXPECT_EQ(lock_lesson(*db, 3, "x"), msg::kLessonDoesNotExist);
  EXPECT_EQ(check_lesson_password(*db, 3, "x"), msg::kLessonDoesNotExist);
}

TEST_F(PasswordTest, OnlyTheNineCharactersOfTheFieldCount) {
  // The text is cut to 123456789 before it is protected, so that shorter text matches as well.
  ASSERT_EQ(lock_lesson(*db, 0, "123456789-extra"), kOk);
  EXPECT_EQ(check_lesson_password(*db, 0, "123456789"), kOk);
}

}  // namespace
}  // namespace lp::test
