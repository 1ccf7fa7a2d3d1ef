// The frame database and the initialization files with which lptool
// rewrites the golden page sources (tests/fixtures/source): they give the
// catalogue and the settings the golden pages were written with.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <sstream>

#include "frdb/init_cdb_label.h"
#include "shell/init_reader.h"
#include "shell/scratch_dir.h"
#include "source/golden_pages.h"

namespace lp::test {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(LP_FIXTURES_DIR) / "source";

// Every node the golden pages name.
constexpr std::array<std::string_view, 15> kGoldenNodes = {
    "N_ALPHA", "N_DEG", "N_RAD",   "N_BOOL",   "N_INT",  "N_LAT",   "N_LON", "N_REAL",
    "N_TIME",  "N_OCT", "P_FLAPS", "P_ENGINE", "C_FUEL", "M_INNER", "M_CAT"};

std::string text_of(const FrdbText& text) {
  return text.given() ? "'" + text.str() + "'" : "-";
}

// A scale or an offset as the generator reads it: a number. The loader
// writes the factors it converts with a decimal point ("2.0").
std::string number_of(const FrdbText& text) {
  if (!text.given()) return "-";
  std::ostringstream out;
  out << std::strtod(text.str().c_str(), nullptr);
  return out.str();
}

std::string parent_of(const CatalogEntry* menu) {
  return menu ? menu->name.str() : "-";
}

std::string valinp_view(const ValinpBody& v) {
  std::ostringstream out;
  out << " type " << static_cast<int>(v.data_type) << " LABEL " << text_of(v.LABEL) << " TEXT "
      << text_of(v.TEXT) << " AUTO_TEXT " << text_of(v.AUTO_TEXT) << " DEFAULT "
      << text_of(v.DEFAULT) << " MINIMUM " << text_of(v.MINIMUM) << " MAXIMUM "
      << text_of(v.MAXIMUM) << " SCALE " << number_of(v.SCALE) << " TRANSLATE "
      << number_of(v.TRANSLATE) << " MISC " << text_of(v.MISC) << " DELAYSET " << v.DELAYSET
      << " DELAYRESET " << int{v.DELAYRESET} << " NO_DECIMAL " << int{v.NO_DECIMAL} << " HELP "
      << text_of(v.HELP);
  return out.str();
}

std::string predset_view(const PredsetBody& p) {
  std::ostringstream out;
  out << " TEXT " << text_of(p.TEXT) << " AUTO_TEXT " << text_of(p.AUTO_TEXT) << " DEFAULT "
      << text_of(p.DEFAULT) << " HELP " << text_of(p.HELP) << " DEFNODE " << int{p.DEFNODE}
      << " parent " << parent_of(p.parent_menu);
  for (const PredsetItem& item : p.items) {
    out << "\n  item " << text_of(item.LABEL) << " = " << text_of(item.VALUE) << " DELAYSET "
        << item.DELAYSET << " DELAYRESET " << int{item.DELAYRESET};
  }
  return out.str();
}

std::string computation_view(const ComputationBody& c) {
  std::ostringstream out;
  out << " TEXT " << text_of(c.TEXT) << " AUTO_TEXT " << text_of(c.AUTO_TEXT) << " DEFAULT "
      << text_of(c.DEFAULT) << " DEFNODE " << int{c.DEFNODE} << " parent "
      << parent_of(c.parent_menu);
  for (const ComputationItem& item : c.items) {
    out << "\n  item " << text_of(item.LABEL) << " = " << text_of(item.VALUE) << " MINIMUM "
        << text_of(item.MINIMUM) << " MAXIMUM " << text_of(item.MAXIMUM);
  }
  return out.str();
}

// A menu's elements by name and kind, and whether each is the node its
// name finds (directly or through a reference to it). The menu's own TEXT
// is left out: a menu statement must give one, and no page uses it.
std::string menu_view(const CdbCatalog& catalog, const MenuBody& m) {
  std::ostringstream out;
  for (const CatalogEntry* item : m.items) {
    const CatalogEntry* found = find_frdb_entry(catalog, item->name.view());
    out << "\n  item " << item->name.view() << " kind " << static_cast<int>(item->kind)
        << (found && found->body == item->body ? " the named node" : " another node");
  }
  return out.str();
}

// What the page source writer and reader use of the entry under `name`.
std::string entry_view(const CdbCatalog& catalog, std::string_view name) {
  const CatalogEntry* entry = find_frdb_entry(catalog, name);
  if (!entry) return "missing";
  std::string view = "kind " + std::to_string(static_cast<int>(entry->kind));
  if (const ValinpBody* v = body_of<ValinpBody>(*entry)) view += valinp_view(*v);
  if (const PredsetBody* p = body_of<PredsetBody>(*entry)) view += predset_view(*p);
  if (const ComputationBody* c = body_of<ComputationBody>(*entry)) view += computation_view(*c);
  if (const MenuBody* m = body_of<MenuBody>(*entry)) view += menu_view(catalog, *m);
  return view;
}

class GoldenFrameDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    // A copy, so that a failing load cannot write frame.err into the sources.
    std::filesystem::copy(kFixtures / "frdb", dir.path());
    settings.FRDBPATH = dir.path().string() + "/";
    golden::add_golden_catalog(golden_catalog);
  }

  ScratchDir dir;
  InitSettings settings;
  RecordingUiPort ui;
  CdbCatalog loaded;
  CdbCatalog golden_catalog;
};

TEST_F(GoldenFrameDatabase, LoadsWithoutAMessage) {
  ASSERT_EQ(init_cdb_label(loaded, settings, ui), kOk);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(loaded.unresolved_references, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "frame.err"));
  EXPECT_NE(loaded.InitFrame, nullptr);
  EXPECT_NE(loaded.CriteriaFrame, nullptr);
}

TEST_F(GoldenFrameDatabase, HoldsEveryNodeOfTheGoldenPagesAsTheyUseIt) {
  ASSERT_EQ(init_cdb_label(loaded, settings, ui), kOk);
  for (std::string_view name : kGoldenNodes) {
    EXPECT_EQ(entry_view(loaded, name), entry_view(golden_catalog, name)) << name;
  }
}

class GoldenInitFile : public ::testing::TestWithParam<golden::GoldenCase> {};

// The settings lptool starts with from the page's initialization file are
// those the page was written with; only FRDBPATH is added.
TEST_P(GoldenInitFile, HoldsTheSettingsOfItsPage) {
  const golden::GoldenCase& c = GetParam();
  std::string stem = std::filesystem::path(c.file).stem().string();
  RecordingUiPort ui;
  InitSettings read;
  ASSERT_EQ(read_init_file((kFixtures / ("golden_" + stem + ".lpuinit")).string(), read, ui), kOk);
  adjust_settings_for_startup(read);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  InitSettings expected = c.settings();
  expected.FRDBPATH = "frdb/";
  EXPECT_TRUE(read == expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, GoldenInitFile, ::testing::ValuesIn(golden::golden_cases()),
                         [](const auto& param_info) {
                           std::string name = param_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace lp::test
