/*
 * Writes each random page three times, with a read between the writes. PageBuilder makes the page
 * by sending requests through dispatch(), the same entry the editor's actions use, and
 * write_page() and read_page() carry it to a string and back. The second and third files must
 * match exactly for every seed; the first and second are compared after locked_bits_only(), and
 * not for pages that the writer complained about or that hold unjoined criteria. Those skipped
 * pages are counted, so the test fails if they become too many.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "page/direct_label.h"
#include "page/dispatch.h"
#include "page/page_edit.h"
#include "page/text_edit.h"
#include "source/golden_pages.h"
#include "source/pgsread.h"
#include "source/source_writer.h"

// The round trip: a page built by a random run of editing requests, written,
// read back and written again, gives the same file. Seeded, so every
// failure names the page that shows it.
namespace lp::test {
namespace {

constexpr int kPages = 2000;
constexpr int kRequestsPerPage = 40;

class PageBuilder {
 public:
  // The workspace is held by reference and must outlive the builder. Its catalog has to be filled,
  // and the page size set, before run(), as the requests draw on both.
  PageBuilder(Workspace& ws, unsigned seed) : ws_(ws), rng_(seed) {}

  void run(int requests) {
    for (int i = 0; i < requests; ++i) one_request();
  }

 private:
  Workspace& ws_;
  std::mt19937 rng_;
  // One report serves the whole run: click() writes the position into it, and the later text and
  // box requests pass the same object on.
  ChangeReport report_;

  // Both ends are included. Adding, removing or reordering a call changes everything a seed builds
  // after it, and the standard leaves the distribution's method open, so a seed may give another
  // page with another standard library.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  void click() {
    const PageView& view = ws_.page().view;
    // The max keeps the upper end at 0 for a view without columns or rows; a range of 0 to -1 is
    // not allowed for the distribution.
    report_.x = static_cast<std::int16_t>(pick(0, std::max(0, view.visible_columns - 1)));
    report_.y = static_cast<std::int16_t>(pick(0, std::max(0, view.visible_rows - 1)));
    dispatch(ws_, action::kMove, object_kind::kText, 0, &report_);
  }

  void type() {
    static const std::string letters = "ABCDEFGHIJ klmnop 0123456789,.-";
    int count = pick(1, 12);
    for (int i = 0; i < count; ++i) {
      char c = letters[static_cast<std::size_t>(pick(0, static_cast<int>(letters.size()) - 1))];
      dispatch(ws_, action::kInsert, object_kind::kText, static_cast<unsigned char>(c), &report_);
    }
  }

  void key() {
    static const int text_keys[] = {key::kEnter, key::kTab, key::kBackspace};
    static const int move_keys[] = {key::kLeft, key::kRight, key::kUp, key::kDown, key::kDelete};
    // Enter, tab and backspace go in as inserted characters, while the arrows and delete are sent
    // as moves. The pick ranges are the last indexes of the two arrays and must follow them.
    if (chance(50)) {
      dispatch(ws_, action::kInsert, object_kind::kText,
               static_cast<std::int16_t>(text_keys[pick(0, 2)]), &report_);
    } else {
      dispatch(ws_, action::kMove, object_kind::kText,
               static_cast<std::int16_t>(move_keys[pick(0, 4)]), &report_);
    }
  }

  void create() {
    static const int requests[] = {create_request::kStep, create_request::kIcStep,
                                   create_request::kButton, create_request::kAtis,
                                   create_request::kPopup};
    // Moves to a random place first, so that new boxes are spread over the page.
    click();
    dispatch(ws_, action::kCreate, object_kind::kExercise,
             static_cast<std::int16_t>(requests[pick(0, 4)]), &report_);
  }

  // A value each record form writes and reads back unchanged.
  void give_value(SELECTION& item, DataType type) {
    switch (type) {
      case DataType::ALPHANUMERIC: {
        static const char* texts[] = {"ON", "HELLO WORLD", "A,B", "X", "LONG TEXT VALUE 123"};
        set_value_text(item, texts[pick(0, 4)]);
        break;
      }
      case DataType::DEGREES:
        // Tenths from 0.0 to 359.9, so a full circle of 360 never comes up.
        set_value_real(item, static_cast<float>(pick(0, 3599)) / 10.0F);
        break;
      case DataType::REAL:
        // Quarters from -100 to 100 are exact in a float, so no rounding can make the files
        // differ.
        set_value_real(item, static_cast<float>(pick(-400, 400)) / 4.0F);
        break;
      case DataType::TIME:
      case DataType::LATITUDE:
      case DataType::LONGITUDE:
        // Whole numbers this small are exact in a float too.
        set_value_real(item, static_cast<float>(pick(0, 300000)));
        break;
      case DataType::BOOLEAN:
        set_value_int(item, pick(0, 1));
        break;
      default:
        set_value_int(item, pick(-5000, 5000));
        break;
    }
  }

  EntryRef some_node() {
    static const char* names[] = {"N_ALPHA", "N_DEG",    "N_RAD",  "N_BOOL", "N_INT",
                                  "N_LAT",   "N_LON",    "N_REAL", "N_TIME", "N_OCT",
                                  "P_FLAPS", "P_ENGINE", "C_FUEL"};
    // The range 0 to 12 covers the 13 names. The lookup is not checked, so each name must be in
    // the catalog the test adds.
    return catalog_ref(find_frdb_entry(ws_.catalog, names[pick(0, 12)]));
  }

  std::unique_ptr<SELECTION> item_for(std::uint8_t list) {
    auto item = new_selection();
    item->list_kind = list;
    if (chance(25)) {
      static const char* labels[] = {"xzone", "XZTWO(3)", "xzthree"};
      item->entry = make_direct_label(EntryKind::DIRECT_LABEL, labels[pick(0, 2)]);
      static const std::uint8_t types[] = {1, 3, 4, 7};
      // Direct labels take one of four types in a selection, but always type 1 in the criteria
      // lists. The branches below give each type a value that fits: whole numbers for 4, exact
      // eighths up to 10 for 7, words for the rest.
      item->data_type = list == list_kind::kSelection ? types[pick(0, 3)] : 1;
      if (item->data_type == 4) {
        set_value_int(*item, pick(-99, 999));
      } else if (item->data_type == 7) {
        set_value_real(*item, static_cast<float>(pick(0, 80)) / 8.0F);
      } else {
        set_value_text(*item, item->data_type == 3 ? (chance(50) ? "ON" : "OFF") : "OPEN");
      }
    } else {
      item->entry = some_node();
      // Criteria take value inputs and sets of one item only; the writer
      // refuses the others with a message.
      bool refused =
          item->entry->kind == EntryKind::COMPUTATION || entry_name(*item->entry) == "P_FLAPS";
      if (list != list_kind::kSelection && refused) {
        item->entry = catalog_ref(find_frdb_entry(ws_.catalog, "N_INT"));
      }
      // Looked up after the entry may have been swapped for N_INT, so that type and value belong
      // to the final entry. Without such a body the entry's kind serves as the type and no value
      // is set.
      const ValinpBody* body = body_of<ValinpBody>(*item->entry);
      item->data_type = body ? static_cast<std::uint8_t>(body->data_type)
                             : static_cast<std::uint8_t>(item->entry->kind);
      if (body) give_value(*item, body->data_type);
    }
    static const char relations[] = {'>', '<', '=', '#'};
    if (list != list_kind::kSelection) {
      item->relation = relations[pick(0, 3)];
      item->relative = chance(20) ? 1 : 0;
    } else {
      item->show_on_page = chance(20) ? 1 : 0;
    }
    return item;
  }

  void list_request() {
    static const ObjectKind objects[] = {object_kind::kSelection, object_kind::kCriteria,
                                         object_kind::kAutoSequence};
    ObjectKind object = objects[pick(0, 2)];
    std::uint8_t list = object == object_kind::kSelection  ? list_kind::kSelection
                        : object == object_kind::kCriteria ? list_kind::kCriterion
                                                           : list_kind::kAutoSequence;
    // For the two criteria lists the shares are 60 insert, 15 set, 10 delete and 15 for the
    // triggers. A selection fails the second test, so its rolls from 61 to 75 fall through to
    // delete, which makes 25 there.
    int roll = pick(1, 100);
    if (roll <= 60) {
      auto item = item_for(list);
      if (object == object_kind::kSelection && chance(10)) {
        // Replaces whatever item_for() chose, and the type and the four values are set anew to
        // match the new label.
        item->entry = make_direct_label(EntryKind::VARMALF_LABEL, "xmvib");
        item->data_type = 4;
        set_malf_values(
            *item,
            {static_cast<std::int16_t>(pick(-100, 100)), static_cast<std::int16_t>(pick(0, 9)),
             static_cast<std::int16_t>(pick(-100, 100)), static_cast<std::int16_t>(pick(0, 9))});
      }
      StatusWord status =
          dispatch(ws_, action::kInsert, object, static_cast<std::int16_t>(pick(0, 5)), item.get());
      if (status == kOk && object != object_kind::kSelection && chance(60)) {
        dispatch(ws_, action::kSet, object, static_cast<std::int16_t>(pick(1, 2)));
      }
    } else if (roll <= 75 && object != object_kind::kSelection) {
      dispatch(ws_, action::kSet, object, static_cast<std::int16_t>(pick(1, 2)));
    } else if (roll <= 85) {
      dispatch(ws_, action::kDelete, object, static_cast<std::int16_t>(pick(0, 3)));
    } else if (roll <= 92) {
      dispatch(ws_, action::kSet, object_kind::kTrigger, static_cast<std::int16_t>(pick(-1, 1)));
    } else {
      dispatch(ws_, action::kNext, object_kind::kTrigger, static_cast<std::int16_t>(pick(0, 99)));
    }
  }

  void place() {
    static const char* texts[] = {"", "CLIMB", "START ENGINES\r\nCHECK GAUGES", "A\r\nB\r\nC"};
    // The text reaches the update through the workspace and not through the call, so it must be
    // set first. The choices cover no text, one line and several lines.
    ws_.step_text = texts[pick(0, 3)];
    dispatch(ws_, action::kUpdate, object_kind::kExercise, 0, &report_);
  }

  void box_request() {
    static const ActionCode actions[] = {action::kDelete, action::kCut, action::kCopy,
                                         action::kPaste};
    dispatch(ws_, actions[pick(0, 3)], object_kind::kExercise, 0, &report_);
  }

  void one_request() {
    // The shares add up to 100: click 8, type 10, key 5, create 10, modify 4, lists 48, place 9
    // and box actions 6. Lists get nearly half because their records have the most forms.
    int roll = pick(1, 100);
    if (roll <= 8) {
      click();
    } else if (roll <= 18) {
      type();
    } else if (roll <= 23) {
      key();
    } else if (roll <= 33) {
      create();
      if (chance(80)) dispatch(ws_, action::kModify, object_kind::kExercise, 0, &report_);
    } else if (roll <= 37) {
      dispatch(ws_, action::kModify, object_kind::kExercise, 0, &report_);
    } else if (roll <= 85) {
      list_request();
    } else if (roll <= 94) {
      place();
    } else {
      box_request();
    }
    // Messages from editing are dropped here, so that any box found after write_page() comes from
    // the writer. The cast is unchecked and relies on the workspace having been built with a
    // RecordingUiPort.
    static_cast<RecordingUiPort&>(ws_.ui).boxes.clear();
  }
};

// The page, lesson and header numbers are fixed, so files of one seed can differ through the page
// and info alone.
std::string write_page(Workspace& ws, PageSourceInfo& info) {
  SourceWriteRequest request;
  request.file_page = 12;
  request.lesson = 3;
  request.header_page = 2;
  std::ostringstream out;
  generate_page_source(ws, info, request, out);
  return out.str();
}

// Reads into the workspace's own page, so the next write shows what was read and not what was
// edited. The popup table is thrown away.
int read_page(Workspace& ws, const std::string& bytes, PageSourceInfo& info) {
  PopupTable popups;
  return read_page_source_bytes(ws, bytes, "page0012.src", ws.page(), info, popups);
}

// The flag byte of each TEXT record keeps only its locked bit across a read:
// the others mark work in progress (placement) and are not read back. A box
// not placed on a profile (phase -100) reads back locked.
std::string locked_bits_only(std::string file) {
  std::istringstream in(file);
  std::string line;
  std::string out;
  while (std::getline(in, line)) {
    // The blank after TEXT keeps TEXT_START and TEXT_END out. The first dollar sign leads to the
    // phase and the last to the flags: $201$ 30$  5 becomes "  1", since 5 & 1 is 1, and a phase
    // of -100 gives 1 whatever the flags are.
    if (line.rfind("!VAD:TEXT ", 0) == 0) {
      std::size_t first = line.find('$');
      std::size_t last = line.rfind('$');
      if (last != std::string::npos) {
        int flags = std::atoi(line.c_str() + last + 1);
        bool unplaced = std::atoi(line.c_str() + first + 1) == kNoPhase;
        char field[8];
        // getline() removes the line feed but leaves the carriage return, which is cut off with
        // the old field and so has to be put back here.
        std::snprintf(field, sizeof field, "%3d\r", unplaced ? 1 : flags & 1);
        line = line.substr(0, last + 1) + field;
      }
    }
    out += line + "\n";
  }
  return out;
}

// Criteria written without AND or OR are read as joined by AND, so the
// first file of such a page gains the connective (and from two criteria on
// the AND line).
bool has_unjoined_criteria(const PageRecord& page) {
  // A list counts when it has at least one item and all its connectives are 0; a single set one is
  // enough to clear it, and an empty list does not count.
  auto unjoined = [](const SELECTION* first) {
    if (!first) return false;
    for (; first; first = first->next.get()) {
      if (first->connective != 0) return false;
    }
    return true;
  };
  for (const EXERCISE* step = page.step_list.steps; step; step = step->next) {
    if (unjoined(step->auto_sequence.get())) return true;
    for (const auto& slot : step->slots) {
      if (slot && unjoined(slot->criteria.get())) return true;
    }
  }
  return false;
}

// Every fifth page is a popup page of 30 by 10, the others text pages.
void make_popup_page(Workspace& ws) {
  ws.popup_current = true;
  ws.state.flags |= editor_flag::kPopupPage;
  PageView& view = ws.page().view;
  view.page_rows = view.visible_rows = 10;
  view.page_columns = view.visible_columns = 30;
}

TEST(RoundTrip, RandomlyEditedPagesWriteTheSameFileAfterBeingRead) {
  int repaired = 0;
  int refused = 0;
  for (int seed = 1; seed <= kPages; ++seed) {
    InitSettings settings;
    settings.TOUCH_BLOCK.TYPE = 2000;  // popup pages need it
    golden::GoldenWorkspace space(settings);
    golden::add_golden_catalog(space.ws.catalog);
    if (seed % 5 == 0) make_popup_page(space.ws);
    PageBuilder(space.ws, static_cast<unsigned>(seed)).run(kRequestsPerPage);
    // Taken before the first read, which fills the same page and would already have joined the
    // criteria.
    bool unjoined = has_unjoined_criteria(space.ws.page());
    PageSourceInfo info;
    // A fixed time keeps the clock out of the files.
    info.ctime = 1700000000.5;
    std::string first = write_page(space.ws, info);
    // A page the writer reports a problem with is not written as it is.
    bool written_whole = space.ui.boxes.empty();
    ASSERT_EQ(read_page(space.ws, first, info), 0) << "seed " << seed << "\n" << first;
    std::string second = write_page(space.ws, info);
    ASSERT_EQ(read_page(space.ws, second, info), 0) << "seed " << seed;
    std::string third = write_page(space.ws, info);
    // Compared byte for byte and for the skipped pages too: once a page has been through the
    // reader, nothing may change any more.
    ASSERT_EQ(second, third) << "seed " << seed;
    // Tested before unjoined, so a page with both conditions is counted once.
    if (!written_whole) {
      ++refused;
      continue;
    }
    if (unjoined) {
      ++repaired;
      continue;
    }
    ASSERT_EQ(locked_bits_only(first), locked_bits_only(second)) << "seed " << seed;
  }
  // With 2000 pages, 1000 skipped ones are already too many.
  EXPECT_LT(repaired + refused, kPages / 2) << "too few pages test the first file";
}

}  // namespace
}  // namespace lp::test
