// Any bytes as one of the four frame database files: the load ends with
// per-line messages and a catalogue of what could be read; no crash, no
// hang, no frame over its 300 nodes.
//
// Input: one byte whose low two bits choose the file (refer.lib,
// catsel.lib, malf.lib, frame.dat), then the file's bytes. One load per
// input: the four files share one statement language, and loading the
// same bytes four times made each input cost four.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "frdb/init_cdb_label.h"
#include "frdb/panel_table.h"
#include "shell/recording_ui_port.h"

namespace {

const std::filesystem::path& scratch_dir();

void remove_scratch_dir() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch_dir(), ignored);
}

// One directory per fuzzing process, removed when it ends.
const std::filesystem::path& scratch_dir() {
  static const std::filesystem::path path = [] {
    std::atexit(remove_scratch_dir);
    auto dir = std::filesystem::temp_directory_path() /
               ("fuzz_frdb-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  return path;
}

void require(bool condition) {
  if (!condition) std::abort();
}

std::size_t touch(const lp::FrdbText& text) {
  return text.view().size();
}

std::size_t touch_entry(const lp::CatalogEntry& entry) {
  std::size_t sum = touch(entry.name);
  if (auto* v = lp::body_of<lp::ValinpBody>(entry))
    sum += touch(v->TEXT) + touch(v->LABEL) + touch(v->MINIMUM);
  if (auto* p = lp::body_of<lp::PredsetBody>(entry)) {
    for (const auto& item : p->items) sum += touch(item.LABEL) + touch(item.VALUE);
  }
  if (auto* c = lp::body_of<lp::ComputationBody>(entry)) {
    for (const auto& item : c->items) sum += touch(item.VALUE);
  }
  return sum;
}

void check_catalog(lp::CdbCatalog& catalog, lp::StatusWord status, lp::UiPort& ui) {
  require(status == 0 || status == 101 || status == 102);
  for (const lp::CatalogEntry* frame : catalog.frames) {
    const auto* body = lp::body_of<lp::FrameBody>(*frame);
    require(body != nullptr);
    if (status == 0) require(body->nodes.size() <= 300);
    for (const lp::CatalogEntry* node : body->nodes) touch_entry(*node);
  }
  for (const lp::CatalogEntry* menu : catalog.menus) {
    for (const lp::CatalogEntry* item : lp::get_menu_items(*menu)) touch_entry(*item);
  }
  lp::number_panel_frames(catalog, ui);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kFiles[] = {"refer.lib", "catsel.lib", "malf.lib", "frame.dat"};
  if (size == 0) return 0;
  const std::filesystem::path file = scratch_dir() / kFiles[data[0] % std::size(kFiles)];
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  lp::RecordingUiPort ui;
  lp::CdbCatalog catalog;
  lp::InitSettings settings;
  settings.FRDBPATH = scratch_dir().string() + "/";
  lp::StatusWord status = lp::init_cdb_label(catalog, settings, ui);
  for (const auto& box : ui.boxes) require(box.text.size() <= 199);
  check_catalog(catalog, status, ui);
  std::filesystem::remove(file);
  return 0;
}
