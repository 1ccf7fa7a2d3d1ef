/*
 * Runs complete loads of a frame database directory and checks the status word, the catalogue, the
 * message boxes and the report in frame.err. The files are read in the order refer.lib,
 * catsel.lib, malf.lib, frame.dat, so a reference in a later file can find names registered by an
 * earlier one. Three outcomes are kept apart: errors that stop the load with a status, unresolved
 * references that are reported while the load still returns 0, and input that is skipped or cut
 * off without a message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frdb/frdb_files.h"
#include "frdb_fixture.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

using test::free_error;
using test::line_error;

class FrdbFilesTest : public test::FrdbTest {
 protected:
  // Binary mode keeps the \r\n line ends that the tests compare. A missing file reads as an empty
  // string, so report_exists() is the check for absence.
  std::string read_report() {
    std::ifstream in(dir.path() / "frame.err", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool report_exists() const { return std::filesystem::exists(dir.path() / "frame.err"); }
};

// Only frame.dat exists here, yet each library still gets its caption and none causes a box.
TEST_F(FrdbFilesTest, FilesAreReadInOrderWithTheirWorkingTexts) {
  ASSERT_EQ(load_frames(""), 0);
  EXPECT_EQ(
      ui.working_events,
      (std::vector<std::string>{"begin", "show", "caption:... parsing Frame Database ... refer.lib",
                                "caption:... parsing Frame Database ... catsel.lib",
                                "caption:... parsing Frame Database ... malf.lib",
                                "caption:... parsing Frame Database ... frame.dat"}));
  EXPECT_TRUE(ui.boxes.empty());
}

// The three libraries are absent as well, but only frame.dat is required. The message and the path
// come in separate boxes.
TEST_F(FrdbFilesTest, MissingFrameDatFailsWithTwoBoxes) {
  EXPECT_EQ(load(), msg::kInitCdbLabelFailed);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{free_error("cannot open file "),
                                                  free_error(directory() + "frame.dat")}));
}

TEST_F(FrdbFilesTest, ReferenceReportListsEveryMissingNameOnce) {
  write("frame.err", "old report\r\n");
  write("catsel.lib", "/START_MENU NAME = M, TEXT = Menu /\nOBJECT NAME = GONE1 /\nEND_MENU /\n");
  ASSERT_EQ(
      load_frames("/START_FRAME NAME = F, TEXT = t /\nOBJECT NAME = GONE2 /\nOBJECT NAME = M /\n"
                  "OBJECT NAME = GONE1 /\nEND_FRAME /\n"),
      0);
  // One line is written per reference, not per name: GONE1 appears for the menu in catsel.lib and
  // again for the frame, in reading order. The old contents are replaced, and all three lines
  // share one box.
  EXPECT_EQ(read_report(),
            "References made to non-existant objects\r\n\r\n"
            "OBJECT NAME : 'GONE1'\r\nOBJECT NAME : 'GONE2'\r\nOBJECT NAME : 'GONE1'\r\n");
  EXPECT_EQ(catalog.unresolved_references, 3);
  EXPECT_EQ(
      ui.texts(),
      (std::vector<std::string>{free_error("FRDB: References to Non-existant Objects found")}));

  // A menu keeps the unresolved item as "*** ERROR ***"; a frame drops it.
  auto items = get_menu_items(entry("M"));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->name.view(), "GONE1");
  EXPECT_EQ(items[0]->kind, EntryKind::VALINP);
  // The item carries the missing name but points at the error entry's own body, so a change made
  // through it would show in the error entry too.
  EXPECT_EQ(body_of<ValinpBody>(*items[0]), body_of<ValinpBody>(catalog.error_entry()));
  ASSERT_EQ(frame("F").nodes.size(), 1u);
  EXPECT_EQ(frame("F").nodes[0]->kind, EntryKind::MENU);
  EXPECT_EQ(frame("F").nodes[0]->name.view(), "M");
}

// A load without unresolved references does not clear frame.err, so the presence of the file does
// not mean that the latest load had any.
TEST_F(FrdbFilesTest, ReportIsLeftAloneWhenEveryReferenceResolves) {
  write("frame.err", "earlier report\r\n");
  write("refer.lib", "/DECIMAL NAME = N /");
  ASSERT_EQ(load_frames("/START_FRAME NAME = F, TEXT = t /\nOBJECT NAME = N /\nEND_FRAME /\n"), 0);
  EXPECT_EQ(read_report(), "earlier report\r\n");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FrdbFilesTest, NoReportWithoutUnresolvedReferences) {
  ASSERT_EQ(load_frames(""), 0);
  EXPECT_FALSE(report_exists());
}

// Builds a frame with `nodes` distinct BOOLEAN nodes, N0 onwards, followed by `dropped` references
// that do not resolve.
std::string frame_of(int nodes, int dropped) {
  std::string text = "/START_FRAME NAME = BIG, TEXT = \"Big frame\" /\n";
  for (int i = 0; i < nodes; ++i) text += "BOOLEAN NAME = N" + std::to_string(i) + " /\n";
  for (int i = 0; i < dropped; ++i) text += "OBJECT NAME = MISSING /\n";
  return text + "END_FRAME /\n";
}

TEST_F(FrdbFilesTest, FrameOfThreeHundredNodesLoads) {
  ASSERT_EQ(load_frames(frame_of(300, 5)), 0);  // dropped references do not count
  EXPECT_EQ(frame("BIG").nodes.size(), 300u);
}

// The limit is 300 nodes, and one more fails the whole load. The message names the frame by its
// TEXT, not by its NAME.
TEST_F(FrdbFilesTest, FrameOfThreeHundredAndOneNodesStopsTheLoad) {
  EXPECT_EQ(load_frames(frame_of(301, 0)), msg::kInvalidParserNodeType);
  EXPECT_EQ(
      ui.texts(),
      (std::vector<std::string>{free_error("Max number of nodes exceeded in frame: Big frame")}));
}

TEST_F(FrdbFilesTest, MalfunctionFrameOfThreeHundredAndOneNodesStopsTheLoad) {
  std::string malf = "/START_FRAME NAME = M, TEXT = Malf /\nMALF NAME = A, TEXT = B";
  // Each SYSTEM group becomes a node of its own, so a single MALF entry can exceed the limit.
  for (int i = 0; i < 301; ++i) malf += ",\n SYSTEM = (NAME = S" + std::to_string(i) + ")";
  write("malf.lib", malf + " /\nEND_FRAME /\n");
  write("frame.dat", test::kCtime);
  EXPECT_EQ(load(), msg::kInvalidParserNodeType);
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{free_error("Max number of nodes exceeded in frame: Malf")}));
}

// A menu defined inside a frame stops the load, whereas an OBJECT reference to a menu from
// catsel.lib is accepted as a node.
TEST_F(FrdbFilesTest, MenuInFrameDatStopsTheLoad) {
  EXPECT_EQ(load_frames("/START_FRAME NAME = F, TEXT = t /\nSTART_MENU NAME = M /\nEND_FRAME /\n"),
            msg::kInvalidParserNodeType);
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{free_error("MENU category is not valid in frame.dat")}));
}

TEST_F(FrdbFilesTest, FrameHeaderTakesHelpAndFlags) {
  ASSERT_EQ(load_frames("/START_FRAME NAME = F, TEXT = \"T\", HELP = \"H\", IC_FRAME MALF_FRAME "
                        "/\nEND_FRAME /\n"),
            0);
  EXPECT_EQ(frame("F").TEXT.view(), "T");
  EXPECT_EQ(frame("F").HELP.view(), "H");
  EXPECT_EQ(frame("F").flags, frame_flag::kIcFrame | frame_flag::kMalfFrame);
  EXPECT_EQ(frame("F").panel_number, 0);
  EXPECT_EQ(catalog.frames, (std::vector<CatalogEntry*>{&entry("F")}));
  EXPECT_EQ(catalog.InitFrame, nullptr);
}

TEST_F(FrdbFilesTest, CriteriaFrameHoldsNoComputations) {
  write("refer.lib", "/COMPUTATION NAME = C, TEXT = c /\n/DECIMAL NAME = V /");
  ASSERT_EQ(
      load_frames("/START_FRAME NAME = CR, TEXT = t, CRIT_FRAME /\n"
                  "COMPUTATION NAME = INNER, TEXT = x /\nOBJECT NAME = C /\nOBJECT NAME = V /\n"
                  "END_FRAME /\n"),
      0);
  // Both computations are left out without a message: C although its reference resolves, and INNER
  // without even being registered, so a lookup by name fails.
  ASSERT_EQ(frame("CR").nodes.size(), 1u);
  EXPECT_EQ(frame("CR").nodes[0]->name.view(), "V");
  EXPECT_EQ(find_frdb_entry(catalog, "INNER"), nullptr);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FrdbFilesTest, FrameNodesOfEveryKind) {
  write("refer.lib", "/SETVALUE NAME = LIB /");
  ASSERT_EQ(
      load_frames(
          "/START_FRAME NAME = F, TEXT = t /\n"
          "DECIMAL NAME = D /\nBOOLEAN NAME = B /\nSETVALUE NAME = S /\n"
          "COMPUTATION NAME = C /\nOBJECT NAME = LIB /\nVAL_INP NAME = SKIPPED /\nEND_FRAME /\n"),
      0);
  const auto& nodes = frame("F").nodes;
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_EQ(body_of<ValinpBody>(*nodes[0])->data_type, DataType::UNDEFINED);
  EXPECT_EQ(body_of<ValinpBody>(*nodes[1])->data_type, DataType::BOOLEAN);
  EXPECT_EQ(nodes[2]->kind, EntryKind::PREDSET);
  EXPECT_EQ(nodes[3]->kind, EntryKind::COMPUTATION);
  EXPECT_EQ(nodes[4]->kind, EntryKind::PREDSET);
  EXPECT_EQ(nodes[4]->name.view(), "LIB");
  // A reference gets its own entry in the frame, with the same name and the registered body.
  // Compare bodies, not entry addresses, to see whether two nodes are the same object.
  EXPECT_EQ(nodes[4]->body, entry("LIB").body);
  EXPECT_NE(nodes[4], &entry("LIB"));
}

// The comma missing after B ends the reading of frame.dat there. A stays, B and C add no frame,
// and the load still returns 0.
TEST_F(FrdbFilesTest, BadSeparatorAfterAHeaderValueEndsTheFile) {
  ASSERT_EQ(load_frames("/START_FRAME NAME = A, TEXT = a /\nEND_FRAME /\n"
                        "/START_FRAME NAME = B TEXT = b /\nEND_FRAME /\n"
                        "/START_FRAME NAME = C, TEXT = c /\nEND_FRAME /\n"),
            0);
  EXPECT_NE(find_frdb_entry(catalog, "A"), nullptr);
  EXPECT_EQ(find_frdb_entry(catalog, "C"), nullptr);
  EXPECT_EQ(catalog.frames.size(), 1u);
  EXPECT_TRUE(ui.boxes.empty());
}

// parent_menu sits in the body that references share, so it has room for one menu: loading M2
// overwrites the link that M1 had set on SHARED.
TEST_F(FrdbFilesTest, MenusSetTheParentMenuOfTheirItems) {
  write("refer.lib", "/SETVALUE NAME = SHARED, TEXT = s /\n/DECIMAL NAME = V /");
  write("catsel.lib",
        "/START_MENU NAME = M1, TEXT = \"First\", HELP = \"Help\" /\n"
        "SETVALUE NAME = OWN, TEXT = o, ITEM = (LABEL = L, VALUE = 1) /\nOBJECT NAME = SHARED "
        "/\nEND_MENU /\n"
        "/START_MENU NAME = M2, TEXT = Second /\nOBJECT NAME = SHARED /\nOBJECT NAME = V /\n"
        "COMPUTATION NAME = COMP /\nEND_MENU /\n");
  ASSERT_EQ(load_frames(""), 0);
  CatalogEntry& m1 = entry("M1");
  CatalogEntry& m2 = entry("M2");
  EXPECT_EQ(body_of<MenuBody>(m1)->TEXT.view(), "First");
  EXPECT_EQ(body_of<MenuBody>(m1)->HELP.view(), "Help");
  EXPECT_FALSE(body_of<MenuBody>(m2)->HELP.given());
  EXPECT_EQ(body_of<PredsetBody>(entry("OWN"))->parent_menu, &m1);
  // A node listed by two menus keeps the last one.
  EXPECT_EQ(body_of<PredsetBody>(entry("SHARED"))->parent_menu, &m2);
  EXPECT_EQ(body_of<ComputationBody>(entry("COMP"))->parent_menu, &m2);
  ASSERT_EQ(get_menu_items(m2).size(), 3u);
  EXPECT_EQ(get_menu_items(m2)[1]->kind, EntryKind::VALINP);
  EXPECT_EQ(catalog.menus, (std::vector<CatalogEntry*>{&m1, &m2}));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FrdbFilesTest, MalfunctionNodesFromSystemGroups) {
  write("malf.lib",
        "/START_FRAME NAME = ENGINES, TEXT = \"Engine malfunctions\" /\n"
        "MALF NAME = ENG1, TEXT = \"Engine 1\",\n"
        "  SYSTEM = (NAME = FIRE, LABEL = MFE1F, BOOLEAN = FIREL(2)),\n"
        "  SYSTEM = (NAME = LEAK, LABEL = MFE1L, FORMAT = anything, SCALE = 2, MINIMUM = 0, "
        "MAXIMUM = 50,\n"
        "            TRANSLATION = X, MISC = \"m\"),\n"
        "  SYSTEM = (NAME = Q, BOOLEAN = \"Q(1)\") /\n"
        "END_FRAME /\n");
  ASSERT_EQ(load_frames(""), 0);
  EXPECT_TRUE(ui.boxes.empty());
  const FrameBody& f = frame("ENGINES");
  EXPECT_EQ(f.flags, frame_flag::kMalfFrame);  // set whether or not the header names it
  ASSERT_EQ(f.nodes.size(), 3u);
  EXPECT_EQ(f.nodes[0], &entry("ENG1FIRE"));
  const ValinpBody& fire = valinp("ENG1FIRE");
  // Names are joined directly (ENG1 + FIRE), texts with a blank between them.
  EXPECT_EQ(fire.TEXT.view(), "Engine 1 FIRE");
  EXPECT_EQ(fire.data_type, DataType::BOOLEAN);
  EXPECT_EQ(fire.LABEL.view(), "MFE1F");
  // The ITEM label loses the index of an unquoted value, FIREL(2) giving FIREL, while the quoted
  // "Q(1)" keeps it. The leading blanks are part of the text.
  EXPECT_EQ(fire.MISC.view(), "       ITEM=(LABEL=FIREL,VALUE=ON)");
  const ValinpBody& leak = valinp("ENG1LEAK");
  // LEAK has a FORMAT and no BOOLEAN, and becomes REAL. Its MINIMUM 0, MAXIMUM 50 and SCALE 2 from
  // the file are replaced by 0.0, 100.0 and 0.5.
  EXPECT_EQ(leak.data_type, DataType::REAL);
  EXPECT_EQ(leak.MINIMUM.view(), "0.0");
  EXPECT_EQ(leak.MAXIMUM.view(), "100.0");
  EXPECT_EQ(leak.SCALE.view(), "0.5");
  EXPECT_FALSE(leak.TRANSLATE.given());
  EXPECT_EQ(leak.MISC.view(), "m");
  EXPECT_EQ(valinp("ENG1Q").MISC.view(), "       ITEM=(LABEL=Q(1),VALUE=ON)");
  EXPECT_EQ(catalog.frames, (std::vector<CatalogEntry*>{&entry("ENGINES")}));
}

TEST_F(FrdbFilesTest, SystemGroupCutShortStaysWithoutNameOrText) {
  write("malf.lib",
        "/START_FRAME NAME = M, TEXT = t, MALF_FRAME /\n"
        "MALF NAME = A, TEXT = B, SYSTEM = (NAME = S1 LABEL = X), SYSTEM = (NAME = S2) "
        "/\nEND_FRAME /\n");
  ASSERT_EQ(load_frames(""), 0);
  const FrameBody& f = frame("M");
  // The comma missing after S1 ends just that group. Its node keeps its place without a name or
  // text, so code that walks the nodes must allow for both being absent. The next group is read
  // normally.
  ASSERT_EQ(f.nodes.size(), 2u);
  EXPECT_FALSE(f.nodes[0]->name.given());
  EXPECT_FALSE(body_of<ValinpBody>(*f.nodes[0])->TEXT.given());
  EXPECT_EQ(body_of<ValinpBody>(*f.nodes[0])->data_type, DataType::BOOLEAN);
  EXPECT_EQ(f.nodes[1], &entry("AS2"));
  EXPECT_TRUE(ui.boxes.empty());
}

// Here the comma is missing between the MALF's own values, not inside a SYSTEM group, and that
// ends the whole file: M1 is already registered, but M2 is not reached.
TEST_F(FrdbFilesTest, BadSeparatorInAMalfunctionEndsMalfLib) {
  write("malf.lib",
        "/START_FRAME NAME = M1, TEXT = t /\nMALF NAME = A TEXT = B /\nEND_FRAME /\n"
        "/START_FRAME NAME = M2, TEXT = t /\nEND_FRAME /\n");
  ASSERT_EQ(load_frames("/START_FRAME NAME = F, TEXT = t /\nOBJECT NAME = M1 /\nEND_FRAME /\n"), 0);
  EXPECT_NE(find_frdb_entry(catalog, "M1"), nullptr);
  EXPECT_EQ(find_frdb_entry(catalog, "M2"), nullptr);
  EXPECT_EQ(frame("F").nodes.size(), 1u);  // frame.dat is still read
}

TEST_F(FrdbFilesTest, LibrariesThatCannotBeOpenedAreSkipped) {
  // A directory of this name exists but cannot be read as a file, and the load passes over it as
  // it does an absent library.
  std::filesystem::create_directory(dir.path() / "refer.lib");
  ASSERT_EQ(load_frames("/START_FRAME NAME = F, TEXT = t /\nEND_FRAME /\n"), 0);
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace lp
