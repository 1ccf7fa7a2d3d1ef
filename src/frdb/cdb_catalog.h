#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cdb/cdb_value.h"
#include "cdb/data_type.h"
#include "frdb/frdb_text.h"
#include "frdb/name_index.h"
#include "frdb/panel_registry.h"
#include "frdb/panel_table.h"

namespace lp {

// Kinds of catalogue entries. 9 and 10 are never made by the catalogue: they
// mark CDB labels typed by the user (DirectLabel) in selections.
enum class EntryKind : std::uint8_t {
  VALINP = 1,
  PREDSET = 2,
  MENU = 6,
  FRAME = 7,
  DIRECT_LABEL = 9,
  VARMALF_LABEL = 10,
  COMPUTATION = 13,
};

using FrameFlags = std::uint8_t;
namespace frame_flag {
inline constexpr FrameFlags kInitFrame = 1;
inline constexpr FrameFlags kCritFrame = 2;
inline constexpr FrameFlags kMalfFrame = 4;
inline constexpr FrameFlags kIcFrame = 8;
}  // namespace frame_flag

struct CatalogEntry;

struct ValinpBody {
  FrdbText TEXT;
  FrdbText AUTO_TEXT;
  DataType data_type = DataType::UNDEFINED;
  FrdbText LABEL;
  FrdbText DEFAULT;
  FrdbText MINIMUM;
  FrdbText MAXIMUM;
  FrdbText SCALE;      // display value to CDB value (the inverse of the file's)
  FrdbText TRANSLATE;  // offset, converted like SCALE
  FrdbText MISC;
  std::int16_t DELAYSET = 0;
  std::uint8_t DELAYRESET = 0;
  std::uint8_t NO_DECIMAL = 0;
  FrdbText HELP;
};

struct PredsetItem {
  FrdbText LABEL;
  FrdbText VALUE;  // a quoted VALUE is kept between single quotes
  std::int16_t DELAYSET = 0;
  std::uint8_t DELAYRESET = 0;
};

struct PredsetBody {
  FrdbText TEXT;
  FrdbText AUTO_TEXT;
  std::vector<PredsetItem> items;
  std::uint8_t DEFNODE = 0;
  FrdbText DEFAULT;
  FrdbText HELP;
  CatalogEntry* parent_menu = nullptr;  // the menu that listed it last
};

struct ComputationItem {
  FrdbText LABEL;
  FrdbText VALUE;
  FrdbText MINIMUM;
  FrdbText MAXIMUM;
};

struct ComputationBody {
  FrdbText TEXT;
  FrdbText AUTO_TEXT;
  std::vector<ComputationItem> items;
  std::uint8_t DEFNODE = 0;
  FrdbText DEFAULT;
  CatalogEntry* parent_menu = nullptr;
};

struct MenuBody {
  FrdbText TEXT;
  FrdbText HELP;
  std::vector<CatalogEntry*> items;  // PREDSET, COMPUTATION or references
};

struct FrameBody {
  FrdbText TEXT;
  std::int16_t panel_number = 0;  // 0 until the frame is numbered
  FrameFlags flags = 0;
  FrdbText HELP;
  std::vector<CatalogEntry*> nodes;  // file order, at most 300
};

// Body of a kind 9 or 10 entry: the label typed by the user, upper-cased.
struct DirectLabelBody {
  std::string LABEL;
};

using EntryBody = std::variant<std::monostate, ValinpBody*, PredsetBody*, MenuBody*, FrameBody*,
                               ComputationBody*, DirectLabelBody*>;

// One named thing of the catalogue and one cell of the list holding it. An
// OBJECT reference is an entry of its own whose body is the referenced
// entry's body, so both see the same panel number and parent menu.
struct CatalogEntry {
  EntryKind kind = EntryKind::VALINP;
  FrdbText name;
  EntryBody body;
};

// The body of an entry when it has that type, else null.
template <class Body>
Body* body_of(const CatalogEntry& entry) {
  auto* held = std::get_if<Body*>(&entry.body);
  return held != nullptr ? *held : nullptr;
}

// The type and limits of a value input node, for the value conversions.
ValueNode value_node(const ValinpBody& body);

// The in-memory frame database: built once by init_cdb_label and kept to
// the end of the program. Entries, bodies and texts never move, so the page
// model may point at them.
class CdbCatalog {
 public:
  CdbCatalog();
  CdbCatalog(const CdbCatalog&) = delete;
  CdbCatalog& operator=(const CdbCatalog&) = delete;

  // A new entry with a new empty body of its kind (no body for 9 and 10).
  CatalogEntry& new_entry(EntryKind kind);
  // A lasting copy of a cell built elsewhere (a resolved reference).
  CatalogEntry& keep_entry(const CatalogEntry& cell);
  FrdbText store_text(std::string_view text) { return texts_.store(text); }

  // The "*** ERROR ***" value input that unresolved menu references show.
  const CatalogEntry& error_entry() const { return *error_entry_; }

  NameIndex index;
  CatalogEntry* InitFrame = nullptr;      // the last frame flagged INIT_FRAME
  CatalogEntry* CriteriaFrame = nullptr;  // the last frame flagged CRIT_FRAME
  std::vector<CatalogEntry*> frames;      // every registered frame, reading order
  std::vector<CatalogEntry*> menus;       // every registered menu, reading order
  int unresolved_references = 0;          // OBJECT names not found during the load
  PanelTable panels;
  OpenPanelRegistry open_panels;

 private:
  TextArena texts_;
  std::deque<CatalogEntry> entries_;
  std::deque<ValinpBody> valinps_;
  std::deque<PredsetBody> predsets_;
  std::deque<MenuBody> menus_;
  std::deque<FrameBody> frames_;
  std::deque<ComputationBody> computations_;
  CatalogEntry* error_entry_ = nullptr;
};

// The first entry registered under exactly that name (case-sensitive), or
// null.
CatalogEntry* find_frdb_entry(const CdbCatalog& catalog, std::string_view name);
// Registers the entry under its name, after those registered before.
void add_frdb_entry(CdbCatalog& catalog, CatalogEntry& entry);

}  // namespace lp
