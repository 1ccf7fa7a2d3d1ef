// history.dat: heads per slot, chains newest first, damage ends a chain.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/history_file.h"
#include "lpdb/lpdb_fixture.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// Drives the history file through its own calls and compares or patches its raw bytes. The file
// starts with two 16-bit values and 300 heads of four bytes, 4 + 300 * 4 = 1204 bytes in all,
// followed by records of 126 bytes in the order they were written. A record's last four bytes give
// the offset of the next older one, and -1 means none. The tests write through write_history,
// which opens and closes the file itself, and read back through chain.
class HistoryTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = fresh_directory();
  std::string path = (dir / "history.dat").string();
  HistoryFile history;

  void SetUp() override { history.set_path(path, nullptr, nullptr); }
  void TearDown() override {
    history.close_history();
    std::filesystem::remove_all(dir);
  }

  static HistoryRecord record(const std::string& text) {
    return make_history_record("tester", "Jan 02 2026", text);
  }

  // Expects the file to exist, because opening a missing one returns kHistoryCreated instead of
  // kOk. An empty slot is no error: the first read succeeds with an empty user.
  std::vector<std::string> chain(int slot) {
    std::vector<std::string> texts;
    EXPECT_EQ(history.open_history(), kOk);
    HistoryRecord out;
    EXPECT_EQ(history.read_first_history(slot, out), kOk);
    // The guard stops after 100 records, so a chain that loops fails the comparison instead of
    // hanging the test.
    for (int guard = 0; !out.user.empty() && guard < 100; ++guard) {
      texts.push_back(out.description.str());
      EXPECT_EQ(history.read_next_history(out), kOk);
    }
    history.close_history();
    return texts;
  }
};

TEST_F(HistoryTest, AFreshFileHoldsOnlyTheEmptyHeads) {
  EXPECT_EQ(history.open_history(), kHistoryCreated);
  history.close_history();
  // Filling with 0xFF makes every head -1, an empty slot; only the first four bytes differ.
  Bytes want(1204, 0xFF);
  put16(want, 0, 300);
  put16(want, 2, 0);
  EXPECT_EQ(read_file(path), want);
  EXPECT_EQ(history.open_history(), kOk);
}

TEST_F(HistoryTest, EntriesListNewestFirstAndSlotsStaySeparate) {
  ASSERT_EQ(history.write_history(4, record("first")), kOk);
  ASSERT_EQ(history.write_history(4, record("second")), kOk);
  ASSERT_EQ(history.write_history(5, record("other")), kOk);
  EXPECT_FALSE(history.is_open());
  EXPECT_EQ(chain(4), (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(chain(5), std::vector<std::string>{"other"});
  EXPECT_TRUE(chain(6).empty());

  Bytes bytes = read_file(path);
  ASSERT_EQ(bytes.size(), 1204u + 3 * 126);
  Bytes first(bytes.begin() + 1204, bytes.begin() + 1204 + 126);
  Bytes want(126);
  put_text(want, 0, "tester");
  put_text(want, 10, "Jan 02 2026");
  put_text(want, 22, "first");
  put32(want, 122, -1);
  EXPECT_EQ(first, want);
}

TEST_F(HistoryTest, TextsAreCutTo97Characters) {
  HistoryRecord long_text = record(std::string(120, 'h'));
  EXPECT_EQ(long_text.description.str(), std::string(97, 'h'));
}

TEST_F(HistoryTest, DeleteEmptiesTheSlotAndShiftMovesTheHeadsUp) {
  // Slots 298 and 299 are included to show what happens at the upper end, where no slot is left to
  // move into.
  for (int slot : {5, 6, 298, 299})
    ASSERT_EQ(history.write_history(slot, record("s" + std::to_string(slot))), kOk);
  ASSERT_EQ(history.shift_history(5), kOk);
  EXPECT_TRUE(chain(5).empty());
  EXPECT_EQ(chain(6), std::vector<std::string>{"s5"});
  EXPECT_EQ(chain(7), std::vector<std::string>{"s6"});
  EXPECT_EQ(chain(299), std::vector<std::string>{"s298"});  // slot 299's chain is dropped
  ASSERT_EQ(history.delete_history(6), kOk);
  EXPECT_TRUE(chain(6).empty());
  // The new record must not link to the deleted chain, so s5 stays out of the list.
  ASSERT_EQ(history.write_history(6, record("new lesson")), kOk);
  EXPECT_EQ(chain(6), std::vector<std::string>{"new lesson"});
}

TEST_F(HistoryTest, SlotsBeyond299HaveNoHistory) {
  // Returns kOk although nothing is stored; the file holds only its heads afterwards.
  ASSERT_EQ(history.write_history(300, record("lost")), kOk);
  EXPECT_TRUE(chain(300).empty());
  EXPECT_EQ(read_file(path).size(), 1204u);
}

TEST_F(HistoryTest, AnotherSlotCountIsRefusedAndLeftAlone) {
  // Has the size of a valid file, so the slot count of 200 is what must cause the refusal.
  Bytes other(1204, 0);
  put16(other, 0, 200);
  write_file(path, std::string(other.begin(), other.end()));
  EXPECT_EQ(history.open_history(), msg::kDataUnrecognizable);
  EXPECT_FALSE(history.is_open());
  EXPECT_EQ(history.write_history(1, record("x")), msg::kDataUnrecognizable);
  HistoryRecord out;
  EXPECT_EQ(history.read_first_history(1, out), msg::kFileNotOpen);
  EXPECT_EQ(read_file(path), other);
}

TEST_F(HistoryTest, DamageEndsTheChain) {
  ASSERT_EQ(history.write_history(1, record("old")), kOk);
  ASSERT_EQ(history.write_history(1, record("unreadable")), kOk);
  ASSERT_EQ(history.write_history(1, record("newest")), kOk);
  Bytes bytes = read_file(path);
  // The middle record starts at 1204 + 126 and its text 22 bytes further on. The intact oldest
  // record is lost to the reader too, as it can be reached only through this one.
  bytes[1204 + 126 + 22] = 0x07;  // a control character in the middle record
  write_file(path, std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(chain(1), std::vector<std::string>{"newest"});
}

TEST_F(HistoryTest, AChainThatPointsForwardEnds) {
  ASSERT_EQ(history.write_history(1, record("a")), kOk);
  ASSERT_EQ(history.write_history(1, record("b")), kOk);
  Bytes bytes = read_file(path);
  // Record b starts at 1330 and its link is at 1452. Following it would return b again and again,
  // so the reader has to stop there.
  put32(bytes, 1204 + 126 + 122, 1204 + 126);  // b names itself as older
  write_file(path, std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(chain(1), std::vector<std::string>{"b"});
}

TEST_F(HistoryTest, LatinOneTextsArePrintable) {
  // 0xE9 is above the ASCII range but is a letter in Latin-1, so it must not end the chain as the
  // control character 0x07 does.
  ASSERT_EQ(history.write_history(1, record("Pr\xE9vol")), kOk);
  EXPECT_EQ(chain(1), std::vector<std::string>{"Pr\xE9vol"});
}

}  // namespace
}  // namespace lp::test
