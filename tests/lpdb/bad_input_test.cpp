// lptool on damaged, misplaced and unreadable files: a numbered message,
// exit 1 and nothing changed; a database is rebuilt only for changed
// settings, and then the previous file is kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "lpdb/lpdb_fixture.h"
#include "shell/scratch_dir.h"
#include "tool/run_program.h"

namespace lp::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own workspace: a database, page sources and settings below one scratch
// directory. The members are initialized in the order declared, and each uses the one before it,
// so scratch, dir and init must stay in this order.
class BadInputTest : public ::testing::Test {
 protected:
  ScratchDir scratch{"bi"};
  fs::path dir = scratch.path();
  std::string init = (dir / "lpuinit.dat").string();

  void SetUp() override {
    fs::create_directories(dir / "db");
    fs::create_directories(dir / "src");
    fs::copy(fs::path(LP_FIXTURES_DIR) / "../../data/demo/frdb", dir / "frdb",
             fs::copy_options::recursive);
    // These are the settings that make_lessons works under. A case that means to leave them alone
    // has to repeat the same two strings, since the settings file is written again before the
    // damaged database is opened.
    write_init("MAX_LESSON = 10", "1 : 999");
  }
  // Replaces the whole settings file. lptool is a new process at each call and is given this file,
  // so the change counts from the next run on.
  void write_init(const std::string& page_attrib, const std::string& range) {
    write_file(init, "LPDBPATH \"" + (dir / "db").string() + "/\";\r\nSRCPATH \"" +
                         (dir / "src").string() + "/\";\r\nFRDBPATH \"" + (dir / "frdb").string() +
                         "/\";\r\nVALIDPAGE RANGE = " + range +
                         ";\r\nPOPUP_PAGE RANGE = 2000 : 2999;\r\nPAGE_ATTRIB " + page_attrib +
                         ";\r\n");
  }
  // The program, its settings file and the user go in front, so tests pass just the command, with
  // options such as --yes ahead of it. Nothing is carried from one call to the next except through
  // the files in the workspace.
  ProgramResult lptool(std::vector<std::string> args, const fs::path& input = {}) {
    args.insert(args.begin(), {LPTOOL_PATH, "--init", init, "--user", "tester"});
    return run_program(args, dir, ProgramPlace{}, input);
  }
  std::string db_file(const std::string& name) const { return (dir / "db" / name).string(); }
  std::string source(const std::string& name) const { return (dir / "src" / name).string(); }

  // Two lessons (each made with its first page), the first with two pages.
  void make_lessons() {
    ASSERT_EQ(lptool({"lesson", "create", "1", "--title", "Alpha"}).exit_code, 0);
    ASSERT_EQ(lptool({"page", "create", "1", "2", "--title", "a2"}).exit_code, 0);
    ASSERT_EQ(lptool({"lesson", "create", "2", "--title", "Beta"}).exit_code, 0);
  }
};

// One way to spoil the database or the settings, and what the next runs must do. With refused and
// rebuilt both false the run succeeds and no lpdb.old appears, as for the empty file. PrintTo
// gives the case's name in test output.
struct Damage {
  const char* name;
  std::function<void(Bytes&)> damage;
  const char* page_attrib;  // the settings of the next run
  const char* range;
  bool refused;  // 7 and the file unchanged; otherwise the run goes on
  bool rebuilt;  // the previous file is kept as lpdb.old
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class DamagedDatabaseTest : public BadInputTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedDatabaseTest, IsRefusedOrRebuiltButNeverSilentlyReplaced) {
  const Damage& d = GetParam();
  make_lessons();
  Bytes bytes = read_file(db_file("lpdb.dat"));
  d.damage(bytes);
  {
    // The inner block closes the stream, so the damaged bytes are in the file before the next
    // program opens it.
    std::ofstream out(db_file("lpdb.dat"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  write_init(d.page_attrib, d.range);
  // Both commands meet the same file, one after the other. A refusal must repeat, because the
  // first run may not touch the file; a rebuild happens in the first run, and the second finds the
  // new database.
  for (const char* command : {"check", "lessons"}) {
    SCOPED_TRACE(command);
    ProgramResult run = lptool({"lpdb", command});
    if (d.refused) {
      EXPECT_EQ(run.exit_code, 1);
      EXPECT_EQ(run.err, "Error <7> : Data unrecognizable[" + db_file("lpdb.dat") + "]\n");
      EXPECT_EQ(read_file(db_file("lpdb.dat")), bytes);
      EXPECT_FALSE(fs::exists(db_file("lpdb.old")));
      continue;
    }
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(fs::exists(db_file("lpdb.old")), d.rebuilt);
    // Only check, the first run, rebuilds and warns, so the message is compared there, and the
    // kept file must equal the damaged bytes exactly.
    if (d.rebuilt && std::string(command) == "check") {
      EXPECT_EQ(read_file(db_file("lpdb.old")), bytes);
      EXPECT_EQ(run.err, "Warning <0> : [lpdb.dat rebuilt; the previous file is kept as " +
                             db_file("lpdb.old") + "]\n");
    }
  }
  // Update all writes to the workspace, so it too must stop at a refused database and leave its
  // bytes alone.
  EXPECT_EQ(lptool({"update-all"}).exit_code, d.refused ? 1 : 0);
  if (d.refused) {
    EXPECT_EQ(read_file(db_file("lpdb.dat")), bytes);
  }
}

// A file cut to 100 or 600 bytes or filled with garbage is refused. A changed byte 8 leads to a
// rebuild, as do fewer lesson slots or a narrower page range over an undamaged file. An empty file
// is accepted with nothing kept, as it holds nothing to lose.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedDatabaseTest,
                         ::testing::Values(Damage{"truncated", [](Bytes& b) { b.resize(100); },
                                                  "MAX_LESSON = 10", "1 : 999", true, false},
                                           Damage{"garbage",
                                                  [](Bytes& b) {
                                                    // A fixed pattern modulo 256, starting 7, 138, 13,
                                                    // so each run damages the file in the same way and
                                                    // its length stays as it was.
                                                    for (std::size_t i = 0; i < b.size(); ++i)
                                                      b[i] = static_cast<std::uint8_t>(i * 131 + 7);
                                                  },
                                                  "MAX_LESSON = 10", "1 : 999", true, false},
                                           Damage{"marker changed", [](Bytes& b) { b[8] = 'X'; },
                                                  "MAX_LESSON = 10", "1 : 999", false, true},
                                           Damage{"tables cut off", [](Bytes& b) { b.resize(600); },
                                                  "MAX_LESSON = 10", "1 : 999", true, false},
                                           Damage{"empty", [](Bytes& b) { b.clear(); },
                                                  "MAX_LESSON = 10", "1 : 999", false, false},
                                           Damage{"slot count changed", [](Bytes&) {},
                                                  "MAX_LESSON = 8", "1 : 999", false, true},
                                           Damage{"ranges changed", [](Bytes&) {},
                                                  "MAX_LESSON = 10", "1 : 500", false, true}));

TEST_F(BadInputTest, RebuiltDatabaseKeepsTheLessonsTheSettingsAllow) {
  make_lessons();
  // Lessons 1 and 2 both fit in 8 slots, so neither may be lost. The run below is the one that
  // meets the new settings and rebuilds.
  write_init("MAX_LESSON = 8", "1 : 999");
  ProgramResult lessons = lptool({"lpdb", "lessons"});
  EXPECT_NE(lessons.out.find("Alpha"), std::string::npos);
  EXPECT_NE(lessons.out.find("Beta"), std::string::npos);
  EXPECT_EQ(lptool({"lpdb", "check"}).exit_code, 0);
}

// A directory where the program reads a file.
struct Misplaced {
  const char* name;
  std::vector<std::string> command;
  // Both this and path_shown are relative to the workspace: the first is where a directory takes
  // the file's place, the second is the path the error must name.
  const char* directory;  // under the workspace
  const char* path_shown;
  friend void PrintTo(const Misplaced& m, std::ostream* os) { *os << m.name; }
};

class MisplacedFileTest : public BadInputTest, public ::testing::WithParamInterface<Misplaced> {};

TEST_P(MisplacedFileTest, GivesErrorOpeningFileAndChangesNothing) {
  const Misplaced& m = GetParam();
  make_lessons();
  ASSERT_EQ(lptool({"page", "regen", "1", "1"}).exit_code, 0);
  // A directory cannot be made where a file stands, so the file goes first. Removing a file that
  // does not exist is no error, so the same step serves a path with nothing there.
  fs::remove(dir / m.directory);
  fs::create_directories(dir / m.directory);
  // In the database case lpdb.dat is itself the directory and has no bytes to compare; the other
  // cases must leave it unchanged.
  bool database_readable = fs::is_regular_file(db_file("lpdb.dat"));
  Bytes before = database_readable ? read_file(db_file("lpdb.dat")) : Bytes{};
  std::vector<std::string> command = m.command;
  // The table is built before any scratch directory exists, so its page sources are relative and
  // get the workspace's path here.
  for (std::string& arg : command)
    if (arg.starts_with("src/")) arg = (dir / arg).string();
  ProgramResult run = lptool(command);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("Error <4> : Error opening file[" + (dir / m.path_shown).string() + "]"),
            std::string::npos)
      << run.err;
  // The C++ runtime prints this word when an exception goes uncaught; the program has to end with
  // its own message instead.
  EXPECT_EQ(run.err.find("terminate"), std::string::npos);
  if (database_readable) {
    EXPECT_EQ(read_file(db_file("lpdb.dat")), before);
  }
  // The program must not clear the directory away to put its own file there.
  EXPECT_TRUE(fs::is_directory(dir / m.directory));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MisplacedFileTest,
    ::testing::Values(Misplaced{"journal", {"lpdb", "check"}, "db/lpdb.jnl", "db/lpdb.jnl"},
                      Misplaced{"database", {"lpdb", "check"}, "db/lpdb.dat", "db/lpdb.dat"},
                      Misplaced{"page source dumped",
                                {"page", "dump", "src/page0001.src"},
                                "src/page0001.src",
                                "src/page0001.src"},
                      Misplaced{"page source regenerated",
                                {"page", "regen", "1", "1"},
                                "src/page0001.src",
                                "src/page0001.src"},
                      Misplaced{"page source in Update all",
                                {"update-all"},
                                "src/page0002.src",
                                "src/page0002.src"}));

// Reading /dev/zero to its end would never finish, so it must be refused, both as a page source
// and as the settings file.
TEST_F(BadInputTest, EndlessInputIsRefused) {
  ProgramResult run = lptool({"page", "dump", "/dev/zero"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "Error <4> : Error opening file[/dev/zero]\n");
  // Started directly, because lptool() would put the workspace's own settings file in front.
  ProgramResult endless_init = run_program({LPTOOL_PATH, "--init", "/dev/zero", "settings"}, dir);
  EXPECT_EQ(endless_init.exit_code, 1);
  EXPECT_EQ(endless_init.err,
            "Error <56> : Could not open initialization file LPUINIT.DAT[/dev/zero]\n");
}

TEST_F(BadInputTest, UnreadableJournalStopsTheOpen) {
  // The superuser can read a file whatever its permissions, so the open would not fail.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  make_lessons();
  write_file(db_file("lpdb.jnl"), "LPDBJNL1");
  // The permissions are taken away after the write, which needs them. The database itself stays
  // readable, so the journal alone has to stop the open.
  fs::permissions(db_file("lpdb.jnl"), fs::perms::none);
  Bytes before = read_file(db_file("lpdb.dat"));
  ProgramResult run = lptool({"lpdb", "check"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "Error <4> : Error opening file[" + db_file("lpdb.jnl") + "]\n");
  EXPECT_EQ(read_file(db_file("lpdb.dat")), before);
}

// A lesson goes with its history or not at all; the box names history.dat.
TEST_F(BadInputTest, LessonDeleteWithDamagedHistoryDeletesNothing) {
  make_lessons();
  // Eight bytes of 1 are no history the program recognizes. The history has to be found bad before
  // the lesson or its pages are touched: the database bytes, both page sources and a later check
  // all show that nothing was half deleted.
  write_file(db_file("history.dat"), std::string(8, '\x01'));
  Bytes before = read_file(db_file("lpdb.dat"));
  ProgramResult run = lptool({"--yes", "lesson", "delete", "1"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "Error <7> : Data unrecognizable[" + db_file("history.dat") +
                         ": lesson not deleted]\n");
  EXPECT_EQ(read_file(db_file("lpdb.dat")), before);
  for (const char* page : {"page0001.src", "page0002.src"}) EXPECT_TRUE(fs::exists(source(page)));
  EXPECT_EQ(lptool({"lpdb", "check"}).exit_code, 0);
}

TEST_F(BadInputTest, StaleTemporariesGoWhenTheDatabaseOpens) {
  make_lessons();
  // Leftovers are told by their names: .lptmp beside the page sources and lpdb.new beside the
  // database. notes.txt has neither name and must survive the same open.
  write_file(source("page0001.src.lptmp"), "half a page");
  write_file(db_file("lpdb.new"), "half a rebuild");
  write_file(source("notes.txt"), "the user's");
  EXPECT_EQ(lptool({"lpdb", "check"}).exit_code, 0);
  EXPECT_FALSE(fs::exists(source("page0001.src.lptmp")));
  EXPECT_FALSE(fs::exists(db_file("lpdb.new")));
  EXPECT_TRUE(fs::exists(source("notes.txt")));
}

struct PasswordCase {
  const char* name;
  std::string lock_with;  // the argument of --password
  std::string input;      // standard input
  std::string check_with;
  // The exit codes expected from the lock and from the check that follows it.
  int lock_exit;
  int check_exit;
  friend void PrintTo(const PasswordCase& p, std::ostream* os) { *os << p.name; }
};

class PasswordArgumentTest : public BadInputTest,
                             public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordArgumentTest, IsTakenWholeOrRefused) {
  const PasswordCase& p = GetParam();
  make_lessons();
  fs::path input = dir / "input.txt";
  // The input file is written and passed in each case, though it is empty where the password comes
  // as an argument. The check afterwards gets its password as an argument throughout.
  write_file(input, p.input);
  EXPECT_EQ(lptool({"lesson", "lock", "1", "--password", p.lock_with}, input).exit_code,
            p.lock_exit);
  EXPECT_EQ(lptool({"lesson", "check", "1", "--password", p.check_with}).exit_code, p.check_exit);
}

// Nine characters is the longest password taken: ninechars passes, while tencharsXY, one longer,
// exits 1 both as an argument and on standard input. With - the first line is the password without
// its LF or CR LF, so an input of secret, CR LF and rest locks the lesson with secret.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordArgumentTest,
    ::testing::Values(
        PasswordCase{"nine characters", "ninechars", "", "ninechars", 0, 0},
        PasswordCase{"ten characters refused", "tencharsXY", "", "tencharsX", 1, 0},
        PasswordCase{"from standard input", "-", "secret\n", "secret", 0, 0},
        PasswordCase{"standard input with CR LF", "-", "secret\r\nrest\n", "secret", 0, 0},
        PasswordCase{"long on standard input", "-", "tencharsXY\n", "tencharsX", 1, 0}));

// "--password -" for every command that opens a protected lesson: the
// password is the first line of standard input, and what follows it is
// still there for a script read from standard input.
struct StdinCommand {
  // Also becomes part of the test's name, where googletest allows only letters, digits and
  // underscores, and has to differ from the other cases.
  const char* name;
  std::vector<std::string> command;  // "--password -" is added
  std::string after_password;        // the rest of standard input
  friend void PrintTo(const StdinCommand& c, std::ostream* os) { *os << c.name; }
};

class StdinPasswordTest : public BadInputTest, public ::testing::WithParamInterface<StdinCommand> {
 protected:
  // Standard input is the password line followed directly by the rest the case asks for, so the
  // command must find its script right after the first line end.
  ProgramResult run_with(const std::string& password_line) {
    const StdinCommand& c = GetParam();
    std::vector<std::string> command = c.command;
    for (std::string& arg : command)
      if (arg.starts_with("src/")) arg = (dir / arg).string();
    command.insert(command.end(), {"--password", "-"});
    fs::path input = dir / "input.txt";
    write_file(input, password_line + c.after_password);
    return lptool(command, input);
  }
};

TEST_P(StdinPasswordTest, OpensTheLessonWithTheRightPasswordOnly) {
  make_lessons();
  ASSERT_EQ(lptool({"page", "regen", "1", "1"}).exit_code, 0);
  fs::copy_file(source("page0001.src"), source("import.src"));
  write_file(source("script.txt"), "goto 2 3\ntype \"x\"\n");
  // The lock comes last, so the preparations above need no password. The bytes are read after it,
  // because the failed attempts below are measured against the locked database.
  ASSERT_EQ(lptool({"lesson", "lock", "1", "--password", "secret"}).exit_code, 0);
  Bytes before = read_file(db_file("lpdb.dat"));

  // The order matters for commands that change the lesson: the two refused runs come first and
  // must do nothing, so page 2 is still there to delete and page 3 still free to create when the
  // right password is given.
  ProgramResult wrong = run_with("wrong\n");
  EXPECT_EQ(wrong.exit_code, 1);
  EXPECT_EQ(wrong.err, "Error <63> : Access denied, incorrect password\n");
  EXPECT_EQ(read_file(db_file("lpdb.dat")), before);

  // Too long a password gets its own message; it is not cut to nine characters and then reported
  // as a wrong one.
  ProgramResult too_long = run_with("tencharsXY\r\n");
  EXPECT_EQ(too_long.exit_code, 1);
  EXPECT_EQ(too_long.err,
            "Error <52> : Input value out of range[password longer than 9 characters]\n");

  ProgramResult right = run_with("secret\r\n");
  EXPECT_EQ(right.exit_code, 0) << right.err;
  EXPECT_EQ(right.err, "");
}

// The two edit cases run the same script, once from a file and once from standard input behind the
// password. The others need nothing after the password line, so their remainder is empty.
INSTANTIATE_TEST_SUITE_P(
    Commands, StdinPasswordTest,
    ::testing::Values(
        StdinCommand{"edit_script_file", {"edit", "1", "1", "src/script.txt"}, ""},
        StdinCommand{"edit_script_on_stdin", {"edit", "1", "1", "-"}, "goto 2 3\ntype \"x\"\n"},
        StdinCommand{"listing_page", {"listing", "page", "1", "1"}, ""},
        StdinCommand{"page_create", {"page", "create", "1", "3", "--title", "a3"}, ""},
        StdinCommand{"page_delete", {"--yes", "page", "delete", "1", "2"}, ""},
        StdinCommand{"page_import", {"page", "import", "1", "1", "src/import.src"}, ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp::test
