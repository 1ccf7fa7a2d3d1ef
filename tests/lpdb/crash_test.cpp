// A process that dies at any write of any operation leaves a database that
// opens and passes the check, with at most that one operation lost; and a
// second program never gets in while the first holds the database.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>

#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_profile.h"
#include "lpdb/lpdb_check.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/page_ops.h"
#include "lpdb/popup_registry.h"
#include "lpdb/profile_scales.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// One workspace the script runs in.
struct World {
  // Declared before settings because members are initialised in declaration order and the
  // constructor builds settings from dir.
  std::filesystem::path dir;
  InitSettings settings;
  // Declared before db, so it still exists while the database that was given it is being
  // destroyed.
  PosixDatabaseLocker locker;
  RecordingUiPort ui;
  LessonContext context;
  EditorFlags flags = 0;
  std::unique_ptr<Lpdb> db;
  // Must be set before open, which hands it to each new database. It stays empty in a World that
  // does not count writes.
  WriteObserver observer;

  explicit World(std::filesystem::path where)
      : dir(std::move(where)), settings(workspace_settings(dir)) {
    settings.MAX_LESSON = 12;
  }

  // Closes the old database before the next one is made, so the two never compete for the lock.
  // The observer goes in before open_lpdb so that the writes of creating or rebuilding the file
  // count too.
  StatusWord open(const InitSettings& with) {
    db.reset();
    settings = with;
    db = std::make_unique<Lpdb>(locker);
    db->set_write_observer(observer);
    return open_lpdb(*db, context, flags, ui, settings);
  }

  // User and date are fixed, so two runs of the script give the same records.
  LessonEntry entry(const std::string& title, std::int16_t lesson_flags = 0) {
    LessonEntry e;
    e.title.assign(title);
    e.user.assign("crash");
    e.date.assign("Jan 02 2026");
    e.flags = lesson_flags;
    return e;
  }

  // The transaction spans both the new page and the lesson entry that lists it; a kill between the
  // two must not leave one without the other.
  StatusWord page(int slot, int position, const std::string& title) {
    Transaction transaction(*db);
    if (StatusWord s = open_lesson(*db, context, flags, slot); s != kOk) return s;
    PageEntry p;
    p.title.assign(title);
    if (StatusWord s = insert_page(*db, context, flags, ui, position, p); s != kOk) return s;
    return update_lesson(*db, context, slot);
  }

  StatusWord delete_page_of(int slot, int position) {
    Transaction transaction(*db);
    if (StatusWord s = open_lesson(*db, context, flags, slot); s != kOk) return s;
    if (StatusWord s = delete_page(*db, context, ui, position); s != kOk) return s;
    return update_lesson(*db, context, slot);
  }

  // The popup's reference and the page that shows it are saved under one transaction. The page's
  // first popup entry is overwritten, so the page should not show a popup yet.
  StatusWord show_popup(int slot, int position, int number) {
    if (StatusWord s = open_lesson(*db, context, flags, slot); s != kOk) return s;
    if (StatusWord s = open_page_entry(*db, context, position); s != kOk) return s;
    Transaction transaction(*db);
    if (StatusWord s = add_popup_reference(*db, context, ui, number); s != kOk) return s;
    context.page.popups[0] = page_number_field(number);
    context.page.popup_count = 1;
    context.page.steps = 4;
    return save_page_entry(*db, context, flags);
  }

  // Pads the number to four digits, so 3 gives page0003.src. The number must not have more than
  // four digits, since the padding length is 4 minus the digit count.
  void write_source(int number) {
    std::string digits = std::to_string(number);
    digits.insert(0, 4 - digits.size(), '0');
    write_file(settings.SRCPATH + "page" + digits + ".src", "page " + digits);
  }
};

// Differs from the 12 lessons set by World's constructor, which is what makes the next open a
// rebuild.
InitSettings rebuilt_settings(InitSettings s) {
  s.MAX_LESSON = 10;
  return s;
}

struct Step {
  const char* name;
  bool after_rebuild;  // runs with the settings of the rebuild step
  std::function<StatusWord(World&)> run;
};

// The steps build on each other, so their order matters. After "page in front" the first lesson
// holds a0, a1, a2, and popup 2000 goes on a1 at position 1. "insert before both" moves that
// lesson from slot 0 to slot 1, which is why the page delete then uses slot 1, position 1. Each
// step must make the same writes in every run, or a write number from the reference run would
// point to another place in the child.
std::vector<Step> script() {
  return {
      {"create database", false, [](World& w) { return w.open(w.settings); }},
      {"lesson", false,
       [](World& w) { return insert_lesson(*w.db, w.context, 0, w.entry("Alpha")); }},
      {"page", false, [](World& w) { return w.page(0, 0, "a1"); }},
      {"page", false, [](World& w) { return w.page(0, 1, "a2"); }},
      {"page in front", false, [](World& w) { return w.page(0, 0, "a0"); }},
      {"history", false,
       [](World& w) {
         return w.db->history().write_history(0, make_history_record("crash", "Jan 02 2026", "h0"));
       }},
      {"popup", false,
       [](World& w) {
         PopupRecord r;
         r.title.assign("Pop");
         return new_popup(*w.db, w.ui, r);
       }},
      {"page shows popup", false, [](World& w) { return w.show_popup(0, 1, 2000); }},
      {"second lesson", false,
       [](World& w) { return insert_lesson(*w.db, w.context, 1, w.entry("Beta")); }},
      {"its page", false, [](World& w) { return w.page(1, 0, "b1"); }},
      {"page sources", false,
       [](World& w) {
         // Gives later deletions real files to remove; describe lists this directory, so a file
         // lost too early or left behind changes the state.
         for (int n : {1, 2, 3}) w.write_source(n);  // no write of the database: never killed in
         return kOk;
       }},
      {"insert before both", false,
       [](World& w) { return insert_lesson(*w.db, w.context, 0, w.entry("Zero")); }},
      {"delete page with popup", false, [](World& w) { return w.delete_page_of(1, 1); }},
      {"scale", false,
       [](World& w) {
         ProfileScaleRecord s = default_profile_scale();
         return add_profile_scale(*w.db, s);
       }},
      {"profile", false,
       [](World& w) {
         ProfileScaleRecord s;
         if (StatusWord st = read_profile_scale(*w.db, 1, s); st != kOk) return st;
         return attach_lesson_profile(*w.db, w.context, w.flags, w.ui, 2, s);
       }},
      {"delete lesson and its history", false,
       [](World& w) {
         // Without the outer transaction, a kill between the two calls would leave the lesson gone
         // and its history present, which matches neither the state before the step nor the one
         // after it.
         Transaction transaction(*w.db);
         if (StatusWord s = delete_lesson(*w.db, w.context, w.flags, w.ui, 1); s != kOk) return s;
         return w.db->history().delete_history(1);
       }},
      {"copy popup", false,
       [](World& w) {
         PopupRecord out;
         return copy_popup(*w.db, w.ui, 0, out);
       }},
      {"rebuild", true, [](World& w) { return w.open(rebuilt_settings(w.settings)); }},
      {"page after rebuild", true, [](World& w) { return w.page(2, 0, "c1"); }},
      {"delete popup", true, [](World& w) { return delete_popup_record(*w.db, 0); }},
  };
}

// Everything a user could lose, without the creation stamps.
std::string describe(World& w) {
  // The text is compared as a whole. It holds the file size and raw record offsets, so space left
  // behind by an interrupted operation counts as a difference too.
  std::ostringstream out;
  Lpdb& db = *w.db;
  out << "size " << db.file_size() << " history "
      << (std::filesystem::exists(w.settings.LPDBPATH + "history.dat")
              ? std::filesystem::file_size(w.settings.LPDBPATH + "history.dat")
              : 0)
      << "\n";
  for (int slot = 0; slot < db.slot_count(); ++slot) {
    out << "dir " << db.directory_entry(slot) << "\n";
    LessonEntry lesson;
    // A slot whose lesson cannot be read adds only its directory entry.
    if (read_lesson(db, slot, lesson) != kOk) continue;
    out << "lesson " << slot << " " << lesson.title.str() << " " << lesson.flags << " "
        << lesson.page_count << " " << lesson.profile_page << " " << lesson.scale_offset << "\n";
    for (int i = 0; i < lesson.page_count; ++i) {
      PageEntry page;
      db.read_record(lesson.page_offsets[static_cast<std::size_t>(i)], page);
      out << "  page " << lesson.page_offsets[static_cast<std::size_t>(i)] << " "
          << page.title.str() << " " << page_number_of(page.number) << " " << page.steps << " "
          << page.popup_count << "\n";
    }
    HistoryFile& history = db.history();
    // The file is looked for first because open_history creates a missing one, and describing the
    // state must not change it.
    if (slot < kHistorySlots && std::filesystem::exists(history.path()) &&
        history.open_history() == kOk) {
      HistoryRecord record;
      // An empty user marks the end of the chain.
      for (history.read_first_history(slot, record); !record.user.empty();
           history.read_next_history(record))
        out << "  history " << record.description.str() << "\n";
      history.close_history();
    }
  }
  for (std::uint32_t word : db.lesson_bitmap().words) out << word << ",";
  out << "\n";
  for (std::uint32_t word : db.popup_bitmap().words) out << word << ",";
  out << "\npopups " << db.popups_in_use() << "\n";
  for (int i = 0; i < db.popups_in_use(); ++i) {
    PopupRecord record;
    read_popup(db, i, record);
    out << "  popup " << record.number << " " << record.title.str() << " " << record.reference_count
        << "\n";
  }
  out << "scales " << db.header().scale_count << "\n";
  for (const auto& file : std::filesystem::directory_iterator(w.settings.SRCPATH))
    out << "file " << file.path().filename().string() << "\n";
  return out.str();
}

// For step i, states[i] is the state before it, states[i + 1] the state after it, and writes[i]
// the running total, not the step's own count.
struct Reference {
  std::vector<std::string> states;  // after each step; states[0] before any
  std::vector<long> writes;         // writes done by the end of each step
};

Reference reference_run() {
  Reference reference;
  World w(fresh_directory());
  long writes = 0;
  // The counter lives outside the database object, so it keeps counting when the rebuild step
  // replaces that object.
  w.observer = [&writes](int, std::int64_t, std::size_t) { ++writes; };
  reference.states.push_back("");
  for (const Step& step : script()) {
    EXPECT_EQ(step.run(w), kOk) << step.name;
    // Only this run calls describe between steps. It must not write to the database, or the child
    // would reach a given write number in a different step.
    reference.states.push_back(describe(w));
    reference.writes.push_back(writes);
  }
  w.db.reset();
  std::filesystem::remove_all(w.dir);
  return reference;
}

// Runs the script in a child that is killed right after its `kill_at`th write.
void run_child(const std::filesystem::path& dir, long kill_at) {
  World w(dir);
  long writes = 0;
  w.observer = [&writes, kill_at](int, std::int64_t, std::size_t) {
    // SIGKILL cannot be caught, so no destructor or rollback runs: the files stay exactly as this
    // write left them.
    if (++writes == kill_at) std::raise(SIGKILL);
  };
  for (const Step& step : script())
    if (step.run(w) != kOk) _exit(3);
  // Reached only if the script ends before the chosen write; the parent then fails because no
  // signal ended the child. _exit also skips the exit handlers and buffered output inherited from
  // the test program.
  _exit(0);
}

TEST(CrashSafety, EveryWriteOfEveryOperationCanBeTheLast) {
  Reference reference = reference_run();
  long total = reference.writes.back();
  // Guards against an observer that is hardly ever called, which would leave the loop with little
  // to try.
  ASSERT_GT(total, 100);
  std::vector<Step> steps = script();
  for (long kill_at = 1; kill_at <= total; ++kill_at) {
    // Finds the first step whose running total reaches kill_at. With totals 5, 5, 9, write 5
    // belongs to step 0 and write 6 to step 2; a step without writes is never chosen.
    std::size_t step = 0;
    while (reference.writes[step] < kill_at) ++step;
    // Made before the fork, so parent and child know the same path.
    std::filesystem::path dir = fresh_directory();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) run_child(dir, kill_at);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "write " << kill_at;

    SCOPED_TRACE(std::string("killed at write ") + std::to_string(kill_at) + " in step " +
                 std::to_string(step) + " (" + steps[step].name + ")");
    World w(dir);
    // Opening with the old lesson count after the rebuild would ask for another rebuild, so the
    // settings follow the step.
    InitSettings with = steps[step].after_rebuild ? rebuilt_settings(w.settings) : w.settings;
    ASSERT_EQ(w.open(with), kOk);
    // Opening has to finish with the journal, whether or not the kill left one behind.
    EXPECT_FALSE(std::filesystem::exists(w.settings.LPDBPATH + "lpdb.jnl"));
    EXPECT_EQ(check_lpdb(*w.db), std::vector<std::string>{});
    std::string state = describe(w);
    // Step 0 has no state before it: if creation was cut short, this open must end with the fully
    // created database.
    bool before = step > 0 && state == reference.states[step];
    bool after = state == reference.states[step + 1];
    EXPECT_TRUE(before || after) << state << "\nbefore:\n"
                                 << reference.states[step] << "\nafter:\n"
                                 << reference.states[step + 1];
    // Slot 9 is the last one that exists with both 12 and 10 lessons. The insert comes after
    // describe so that it does not disturb the comparison.
    EXPECT_EQ(insert_lesson(*w.db, w.context, 9, w.entry("Still usable")), kOk);
    EXPECT_EQ(check_lpdb(*w.db), std::vector<std::string>{});
    w.db.reset();
    std::filesystem::remove_all(dir);
    if (HasFailure()) break;
  }
}

TEST(DatabaseLock, AnotherProcessIsKeptOutUntilTheHolderEnds) {
  std::filesystem::path dir = fresh_directory();
  InitSettings settings = workspace_settings(dir);
  // Carries one byte from the child once its open has returned, so the parent does not try the
  // lock too early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    World w(dir);
    char byte = w.open(settings) == kOk ? 'y' : 'n';
    if (write(ready[1], &byte, 1) != 1) _exit(2);
    // Keeps the database open, and with it the lock, until the parent's signal.
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  Bytes before = read_file(settings.LPDBPATH + "lpdb.dat");

  World other(dir);
  InitSettings rebuild = settings;
  // A different lesson count would make a successful open rewrite the file, so the unchanged bytes
  // below show that the refusal comes before any write.
  rebuild.MAX_LESSON = 3;
  EXPECT_EQ(other.open(rebuild), msg::kErrorOpeningFile);
  EXPECT_EQ(other.ui.texts().front(), "Error <0> : [lpdb.dat is in use by another program: " +
                                          settings.LPDBPATH + "lpdb.dat]");
  EXPECT_EQ(read_file(settings.LPDBPATH + "lpdb.dat"), before);

  kill(holder, SIGKILL);
  int status = 0;
  // Waits until the holder has really ended; a signal only sent might leave the lock in place for
  // the next open.
  waitpid(holder, &status, 0);
  EXPECT_EQ(other.open(rebuild), kOk);
  EXPECT_EQ(other.db->slot_count(), 3);
  other.db.reset();
  close(ready[0]);
  close(ready[1]);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lp::test
