// A program killed at any write or file name change of page create, edit,
// page delete and Update all leaves a database that passes the check, every
// listed page with its source, and no temporary file once it is opened.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_check.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "pagefiles/page_file_hooks.h"
#include "pagefiles/page_files_fixture.h"
#include "pagefiles/rebuild_path.h"
#include "pagefiles/update_all.h"

namespace lp::test {
namespace {

namespace fs = std::filesystem;

// Counts every change the program makes on the disk: the writes of the
// database files and the name changes and syncs of safe saves. The process
// dies right after change number `kill_at` (never when it is 0).
struct KillSwitch {
  long kill_at = 0;
  long changes = 0;
  void count() {
    if (++changes == kill_at) std::raise(SIGKILL);
  }
};

class KillingDisk : public DiskPort {
 public:
  explicit KillingDisk(KillSwitch& kill) : kill_(kill) {}
  bool sync_file(const std::string& path) override { return after(DiskPort::sync_file(path)); }
  bool sync_directory(const std::string& d) override { return after(DiskPort::sync_directory(d)); }
  bool sync_all() override { return after(DiskPort::sync_all()); }
  bool link(const std::string& from, const std::string& to) override {
    return after(DiskPort::link(from, to));
  }
  bool rename(const std::string& from, const std::string& to) override {
    return after(DiskPort::rename(from, to));
  }
  bool remove(const std::string& path) override { return after(DiskPort::remove(path)); }

 private:
  KillSwitch& kill_;
  bool after(bool result) {
    kill_.count();
    return result;
  }
};

class KillingLocker : public PosixDatabaseLocker {
 public:
  explicit KillingLocker(KillSwitch& kill) : disk_(kill) {}
  DiskPort& disk() override { return disk_; }

 private:
  KillingDisk disk_;
};

class KillTest : public PageFilesTest {
 protected:
  KillSwitch kill;
  KillingLocker killing{kill};

  // The workspace of the program that is killed.
  void start_killable() {
    ws.reset();
    state = PageFileState{};
    ws = std::make_unique<Workspace>(settings, ui, killing);
    ws->state.UserName = "tester";
    ws->lpdb.set_write_observer([this](int, std::int64_t, std::size_t) { kill.count(); });
    install_page_file_hooks(*ws, state);
    if (open_workspace_lpdb(*ws) != kOk) _exit(4);
  }

  bool edit_page(int position, const std::string& text, int steps) {
    open_lesson(0);
    if (open_page(position) != kOk) return false;
    if (steps > 0) add_steps(steps);
    type_at(2, 1, text);
    return store() == kOk && !HasFailure();
  }

  // Page create, edit, page delete and Update all, as the index screens
  // and the page editor run them.
  bool script() {
    make_lesson(0, "Alpha");
    make_page(0, "one");
    if (!edit_page(0, "first", 2)) return false;
    make_page(1, "two");
    if (!edit_page(1, "second", 1)) return false;
    make_page(2, "three");
    if (open_page(2) != kOk || !edit_page(0, "again", 0)) return false;
    if (dispatch(w(), action::kDelete, object_kind::kLessonPage, 1) != kOk) return false;
    return update_all(w(), state) == kOk && !HasFailure();
  }

  std::vector<std::string> leftovers() const {
    std::vector<std::string> found;
    for (const char* folder : {"db", "src"})
      for (const auto& entry : fs::directory_iterator(dir.path() / folder)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with(kTemporarySuffix) || name == "lpdb.jnl" || name == "lpdb.new")
          found.push_back(name);
      }
    return found;
  }

  void expect_every_listed_page_has_its_source() {
    Lpdb& db = w().lpdb;
    for (int slot = 0; slot < db.slot_count(); ++slot) {
      LessonEntry lesson;
      if (read_lesson(db, slot, lesson) != kOk) continue;
      for (int position = 0; position < lesson.page_count; ++position) {
        PageEntry page;
        ASSERT_EQ(db.read_record(lesson.page_offsets[static_cast<std::size_t>(position)], page),
                  kOk);
        EXPECT_TRUE(fs::exists(src(page_number_of(page.number))))
            << "lesson " << slot << " position " << position;
      }
    }
  }
};

TEST_F(KillTest, EveryChangeOnTheDiskCanBeTheLast) {
  start_killable();
  ASSERT_TRUE(script());
  long total = kill.changes;
  ASSERT_GT(total, 40);
  for (long kill_at = 1; kill_at <= total && !HasFailure(); ++kill_at) {
    SCOPED_TRACE("killed after change " + std::to_string(kill_at) + " of " + std::to_string(total));
    ws.reset();
    fs::remove_all(dir.path() / "db");
    fs::remove_all(dir.path() / "src");
    settings = page_file_settings(dir.path());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      kill = KillSwitch{kill_at, 0};
      start_killable();
      _exit(script() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    restart();
    EXPECT_EQ(check_lpdb(w().lpdb), std::vector<std::string>{});
    expect_every_listed_page_has_its_source();
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
  }
}

// A page found only under its backup name (a save of an older program that
// died between its two renames) is restored when it is opened.
struct LostSource {
  const char* name;
  bool empty_source_left;  // an empty source beside the backup, else none
};

class LostSourceTest : public PageFilesTest, public ::testing::WithParamInterface<LostSource> {};

TEST_P(LostSourceTest, BackupIsRestoredWithAWarning) {
  make_lesson(0, "Alpha");
  make_page(0, "one");
  ASSERT_EQ(open_page(0), kOk);
  type_at(2, 1, "kept text");
  ASSERT_EQ(store(), kOk);
  int number = page_number(0);
  std::string saved = file_text(src(number));
  std::string backup = companion(number, "bak");
  fs::rename(src(number), backup);
  if (GetParam().empty_source_left) write_text(src(number), "");
  restart();
  ui.boxes.clear();
  open_lesson(0);
  ASSERT_EQ(open_page(0), kOk);
  EXPECT_EQ(file_text(src(number)), saved);
  EXPECT_FALSE(fs::exists(backup));
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{
                "Warning <0> : [Page file restored from its backup: " + src(number) + "]"});
}

INSTANTIATE_TEST_SUITE_P(Cases, LostSourceTest,
                         ::testing::Values(LostSource{"no source", false},
                                           LostSource{"empty source", true}));

}  // namespace
}  // namespace lp::test
