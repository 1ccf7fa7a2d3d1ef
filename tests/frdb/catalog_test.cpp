/*
 * Checks the in-memory side of the frame database: name hashing, storage of entries and texts,
 * panel numbering, menu item lists and the table of open panels. The hash, storage and registry
 * tests build their objects directly, while the CatalogTest cases write small database files, load
 * them through the shared fixture and look entries up by name. Numbering is a separate step after
 * a load, so those tests call number_panel_frames themselves.
 */
#include <gtest/gtest.h>

#include "frdb/panel_table.h"
#include "frdb_fixture.h"

namespace lp {

// The selection panels define the layout; the registry only points at it.
struct PanelLayout {
  int id = 0;
};

namespace {

// Full triples are multiplied and leftover characters are added singly, so "ab" gives 97 + 98 =
// 195 while "abc" gives 941094 mod 513 = 252.
TEST(FrdbHash, SumsTriplesAndTheLastCharacters) {
  EXPECT_EQ(frdb_hash(""), 0u);
  EXPECT_EQ(frdb_hash("a"), 97u);
  EXPECT_EQ(frdb_hash("ab"), 195u);
  EXPECT_EQ(frdb_hash("abc"), 252u);  // 97 * 98 * 99 mod 513
  // One triple and one character: (97 * 98 * 99 + 100) mod 513.
  EXPECT_EQ(frdb_hash("abcd"), (97u * 98u * 99u + 100u) % 513u);
  // Two triples: (97 * 98 * 99 + 100 * 101 * 102) mod 513.
  EXPECT_EQ(frdb_hash("abcdef"), (97u * 98u * 99u + 100u * 101u * 102u) % 513u);
}

TEST(FrdbHash, HighCharactersCountAsSignedAndStayInRange) {
  // 0xFF is -1: the product -1 * 98 * 99 leaves a negative sum.
  const std::int32_t sum = -1 * 98 * 99;
  // The literal is split because a hex escape takes in all hex digits that follow it, and b and c
  // are hex digits. The sum is -9702, its remainder is -468, and adding 513 gives bucket 45.
  EXPECT_EQ(frdb_hash("\xFF"
                      "bc"),
            static_cast<std::size_t>((sum % 513 + 513) % 513));
  EXPECT_EQ(frdb_hash("\x80"), static_cast<std::size_t>(513 - 128));
  // Long names overflow 32 bits and still land in a bucket.
  EXPECT_LT(frdb_hash(std::string(4999, '\x7F')), kNameBuckets);
  // A triple of 0x80 is -2097152, and 1666 of them pass the lower end of a 32-bit integer, so this
  // overflows on the negative side.
  EXPECT_LT(frdb_hash(std::string(4999, '\x80')), kNameBuckets);
}

TEST(CdbCatalogStore, EntriesKeepTheirAddressesAsTheCatalogueGrows) {
  CdbCatalog catalog;
  CatalogEntry& first = catalog.new_entry(EntryKind::VALINP);
  ValinpBody* body = body_of<ValinpBody>(first);
  body->TEXT = catalog.store_text("first");
  // `first` and `body` were taken before these additions and must stay valid, so the storage may
  // grow but must not move entries it has handed out, as a plain vector would.
  for (int i = 0; i < 100000; ++i)
    catalog.new_entry(EntryKind::VALINP).name = catalog.store_text("n");
  EXPECT_EQ(body_of<ValinpBody>(first), body);
  EXPECT_EQ(body->TEXT.view(), "first");
  EXPECT_EQ(catalog.error_entry().kind, EntryKind::VALINP);
  EXPECT_EQ(body_of<ValinpBody>(catalog.error_entry())->TEXT.view(), "*** ERROR ***");
}

TEST(CdbCatalogStore, TextsOfEveryLengthSurvive) {
  CdbCatalog catalog;
  std::vector<std::pair<FrdbText, std::string>> stored;
  // The texts are compared only after all seven are stored, so a later store must not disturb an
  // earlier one. The final 3 puts a short text after a very long one.
  for (std::size_t length : {0u, 1u, 15u, 4999u, 100000u, 300000u, 3u}) {
    std::string text(length, static_cast<char>('a' + length % 26));
    stored.emplace_back(catalog.store_text(text), text);
  }
  for (const auto& [text, expected] : stored) {
    EXPECT_TRUE(text.given());
    EXPECT_EQ(text.view(), expected);
  }
  EXPECT_FALSE(FrdbText().given());
}

class CatalogTest : public test::FrdbTest {};

TEST_F(CatalogTest, FirstRegisteredNameWinsAcrossFiles) {
  // refer.lib is read before frame.dat, so its SAME is registered first and stays the one found.
  // Lookup respects case and does not accept a prefix such as SAM.
  write("refer.lib", "/DECIMAL NAME = SAME, TEXT = library /");
  ASSERT_EQ(
      load_frames(
          "/START_FRAME NAME = F, TEXT = t /\n"
          "DECIMAL NAME = SAME, TEXT = frame /\nDECIMAL NAME = same, TEXT = lower /\nEND_FRAME /"),
      0);
  EXPECT_EQ(valinp("SAME").TEXT.view(), "library");
  EXPECT_EQ(valinp("same").TEXT.view(), "lower");
  EXPECT_EQ(find_frdb_entry(catalog, "SAM"), nullptr);
}

// Two panels list one malfunction frame by reference: both reach one body.
const char* const kSharedMalfFrame =
    "/START_FRAME NAME = P1, TEXT = one /\nOBJECT NAME = MF /\nEND_FRAME /\n"
    "/START_FRAME NAME = P2, TEXT = two /\nOBJECT NAME = MF /\nEND_FRAME /\n"
    "/START_FRAME NAME = CR, TEXT = crit, CRIT_FRAME /\nEND_FRAME /\n"
    "/START_FRAME NAME = INIT, TEXT = index, INIT_FRAME /\n"
    "OBJECT NAME = P1 /\nOBJECT NAME = CR /\nOBJECT NAME = P2 /\nEND_FRAME /\n";

TEST_F(CatalogTest, ReferencesShareTheBodySoOneFrameGetsOnePanelNumber) {
  write("malf.lib",
        "/START_FRAME NAME = MF, TEXT = Engines /\nMALF NAME = E, TEXT = Eng, SYSTEM = (NAME = F) "
        "/\nEND_FRAME /");
  ASSERT_EQ(load_frames(kSharedMalfFrame), 0);

  // INIT lists P1, CR and P2. P1 becomes 1 and P2 becomes 2, because the criteria frame is passed
  // over without using up a number.
  PanelNumbering numbering = number_panel_frames(catalog, ui);
  EXPECT_EQ(numbering.status, kPanelNumberingOk);
  EXPECT_EQ(numbering.count, 2);  // the criteria frame gets no panel number
  EXPECT_EQ(frame("CR").panel_number, 0);
  EXPECT_EQ(get_panel_nodes(catalog, 1).size(), 1u);
  EXPECT_FALSE(panel_is_malfunction(catalog, 1));
  EXPECT_EQ(catalog.panels.next_free(), 3);

  CatalogEntry* via_p1 = get_panel_nodes(catalog, 1)[0];
  CatalogEntry* via_p2 = get_panel_nodes(catalog, 2)[0];
  EXPECT_NE(via_p1, via_p2);
  // The panel number lives in the shared body, not in the entry. The first call hands out 3 and
  // the second finds it already set, so next_free moves from 3 to 4 just once.
  EXPECT_EQ(catalog.panels.assign(*via_p1), 3);
  EXPECT_EQ(catalog.panels.assign(*via_p2), 3);
  EXPECT_EQ(catalog.panels.next_free(), 4);
  EXPECT_TRUE(panel_is_malfunction(catalog, 3));
  EXPECT_EQ(frame("MF").panel_number, 3);
  EXPECT_EQ(get_panel_nodes(catalog, 3)[0]->name.view(), "EF");
  EXPECT_TRUE(get_panel_nodes(catalog, 4).empty());
  EXPECT_TRUE(get_panel_nodes(catalog, 0).empty());

  // Numbering again changes nothing.
  EXPECT_EQ(number_panel_frames(catalog, ui).count, 2);
  EXPECT_EQ(catalog.panels.next_free(), 4);
  EXPECT_TRUE(ui.boxes.empty());
}

// The load accepts a database without an INIT_FRAME. The message comes from the numbering, which
// still returns the ok status, so only the count of 0 shows that nothing was numbered.
TEST_F(CatalogTest, MissingInitFrameIsReportedWhenPanelsAreNumbered) {
  ASSERT_EQ(load_frames("/START_FRAME NAME = F, TEXT = t /\nEND_FRAME /"), 0);
  EXPECT_TRUE(ui.boxes.empty());
  PanelNumbering numbering = number_panel_frames(catalog, ui);
  EXPECT_EQ(numbering.count, 0);
  EXPECT_EQ(numbering.status, kPanelNumberingOk);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Error <0> : [Init Frame is missing]"}));
}

TEST_F(CatalogTest, LaterInitAndCriteriaFramesWin) {
  ASSERT_EQ(load_frames("/START_FRAME NAME = I1, TEXT = a, INIT_FRAME CRIT_FRAME /\nEND_FRAME /\n"
                        "/START_FRAME NAME = I2, TEXT = b, INIT_FRAME /\nEND_FRAME /\n"),
            0);
  EXPECT_EQ(catalog.InitFrame, &entry("I2"));
  EXPECT_EQ(catalog.CriteriaFrame, &entry("I1"));
  // I1 keeps its flag after I2 has taken its place, so catalog.InitFrame, not the flag, tells
  // which frame is the index.
  EXPECT_EQ(frame("I1").flags, frame_flag::kInitFrame | frame_flag::kCritFrame);
}

TEST_F(CatalogTest, MenuItemsInFileOrder) {
  write("catsel.lib",
        "/START_MENU NAME = M, TEXT = Menu /\nSETVALUE NAME = A /\nCOMPUTATION NAME = B "
        "/\nEND_MENU /");
  ASSERT_EQ(load_frames(""), 0);
  auto items = get_menu_items(entry("M"));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], &entry("A"));
  EXPECT_EQ(items[1], &entry("B"));
  EXPECT_TRUE(get_menu_items(entry("A")).empty());
}

TEST(OpenPanelRegistry, HoldsTwentyPanelsInOrder) {
  OpenPanelRegistry registry;
  for (std::uint32_t w = 1; w <= kOpenPanelSlots; ++w) {
    EXPECT_EQ(registry.register_frdb_panel(static_cast<std::int16_t>(w * 10), w, nullptr),
              kPanelRegistryOk);
  }
  EXPECT_EQ(registry.register_frdb_panel(999, 999, nullptr), kPanelRegistryFull);
  EXPECT_EQ(registry.size(), kOpenPanelSlots);
  EXPECT_FALSE(registry.find_panel_window(999));

  EXPECT_EQ(registry.remove_frdb_panel(5), kPanelRegistryOk);
  EXPECT_EQ(registry.remove_frdb_panel(5), kPanelNotRegistered);
  ASSERT_EQ(registry.size(), kOpenPanelSlots - 1);
  for (std::size_t i = 0; i < registry.size(); ++i) {
    // Removing window 5 closes the gap: slots 0 to 3 keep windows 1 to 4, and slot 4 now holds
    // window 6. A slot index found before a removal may therefore be out of date.
    std::uint32_t expected = static_cast<std::uint32_t>(i < 4 ? i + 1 : i + 2);
    EXPECT_EQ(registry.slot(i).window, expected);
  }
  auto found = registry.find_panel_window(60);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->window, 6u);
  EXPECT_EQ(found->slot, 4u);
  EXPECT_EQ(registry.register_frdb_panel(999, 999, nullptr), kPanelRegistryOk);
  EXPECT_EQ(registry.slot(kOpenPanelSlots - 1).window, 999u);
}

// Two windows show panel 1, so a panel number does not identify a window. Layouts are looked up by
// window, and an unknown window gives null.
TEST(OpenPanelRegistry, FindsTheLayoutOfAWindow) {
  OpenPanelRegistry registry;
  PanelLayout a{1};
  PanelLayout b{2};
  registry.register_frdb_panel(1, 100, &a);
  registry.register_frdb_panel(1, 200, &b);
  EXPECT_EQ(registry.find_panel_layout(200), &b);
  EXPECT_EQ(registry.find_panel_layout(300), nullptr);
  EXPECT_EQ(registry.find_panel_window(1)->window, 100u);  // the first slot showing it
}

}  // namespace
}  // namespace lp
