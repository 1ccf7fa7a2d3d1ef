// Any bytes as a query of the label search (the first byte is the hit
// limit): no crash, never more hits than the limit, no row twice, and every
// hit holds the query in its label, name or title, ignoring Latin-1 case.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "frdb/cdb_catalog.h"
#include "frdb/entry_texts.h"
#include "frdb/label_search.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

std::string folded(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '\x01' && c != '\n') out += lp::latin1_lower(c);
  }
  return out;
}

// Two panels of value inputs whose texts hold upper and lower Latin-1
// letters, digits and blanks.
const lp::CdbCatalog& catalog() {
  static lp::CdbCatalog made;
  static bool built = [] {
    lp::CatalogEntry& init = made.new_entry(lp::EntryKind::FRAME);
    lp::body_of<lp::FrameBody>(init)->flags = lp::frame_flag::kInitFrame;
    made.InitFrame = &init;
    const char* titles[] = {"Engine RPM", "Temp\xC9rature cabine", "Gear down", "\xDF\xFF mix"};
    for (int f = 0; f < 2; ++f) {
      lp::CatalogEntry& frame = made.new_entry(lp::EntryKind::FRAME);
      lp::body_of<lp::FrameBody>(frame)->TEXT = made.store_text("Frame " + std::to_string(f));
      for (int n = 0; n < 4; ++n) {
        lp::CatalogEntry& node = made.new_entry(lp::EntryKind::VALINP);
        node.name = made.store_text("N" + std::to_string(f) + std::to_string(n));
        lp::ValinpBody* body = lp::body_of<lp::ValinpBody>(node);
        body->TEXT = made.store_text(titles[n]);
        body->LABEL = made.store_text("LBL" + std::to_string(n) + "(" + std::to_string(f) + ")");
        lp::body_of<lp::FrameBody>(frame)->nodes.push_back(&node);
      }
      lp::body_of<lp::FrameBody>(init)->nodes.push_back(&frame);
      made.frames.push_back(&frame);
    }
    return true;
  }();
  (void)built;
  return made;
}

bool holds(const lp::SearchRow& row, const std::string& needle) {
  const lp::ValinpBody* body = lp::body_of<lp::ValinpBody>(*row.node);
  for (std::string_view key : {body->LABEL.view(), row.node->name.view(), body->TEXT.view()}) {
    if (folded(key).find(needle) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const lp::LabelSearch search(catalog());
  if (size == 0) return 0;
  std::size_t limit = data[0] % 12;
  std::string_view query(reinterpret_cast<const char*>(data + 1), size - 1);
  lp::SearchResult result = search.find(query, limit);
  require(result.hits.size() <= limit);
  std::set<const lp::SearchRow*> seen(result.hits.begin(), result.hits.end());
  require(seen.size() == result.hits.size());
  std::string needle = folded(query);
  for (const lp::SearchRow* row : result.hits) require(holds(*row, needle));
  return 0;
}
