#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lp {

struct CatalogEntry;
class CdbCatalog;

// One row of a frame that the search can find: the node, the frame whose
// panel shows it, and for a malfunction group the malfunction frame whose
// panel lists that group.
struct SearchRow {
  CatalogEntry* node = nullptr;
  CatalogEntry* frame = nullptr;
  CatalogEntry* malfunction_panel = nullptr;  // null when `frame` opens itself
  std::string path;                           // frame titles joined by " > "
};

struct SearchResult {
  std::vector<const SearchRow*> hits;  // prefix hits first, then substring hits
  bool more = false;                   // the limit cut the list short
};

// Finds the rows of every frame by CDB label, node name and title as the
// user types: prefix and substring, case-insensitive over Latin-1. Built
// once; prefixes come from a sorted key table, substrings from one flat
// text scanned for the needle's rarest byte.
class LabelSearch {
 public:
  explicit LabelSearch(const CdbCatalog& catalog);

  SearchResult find(std::string_view query, std::size_t limit) const;
  std::size_t size() const { return rows_.size(); }

 private:
  struct Key {
    std::uint64_t head;  // the first eight bytes, for a quick order
    std::uint32_t offset;
    std::uint32_t length;
    std::uint32_t row;
  };
  std::string_view key_text(const Key& key) const {
    return std::string_view(text_).substr(key.offset, key.length);
  }
  void add_row(SearchRow row);
  void add_key(std::string_view key, std::uint32_t row);
  std::uint32_t row_at(std::size_t offset) const;
  std::size_t rarest_position(std::string_view needle) const;

  std::vector<SearchRow> rows_;
  std::string text_;                   // each row's keys, lower case, one line per row
  std::vector<std::uint32_t> starts_;  // where each row's line starts
  std::vector<Key> keys_;              // sorted by their text, for prefixes
  std::vector<std::uint32_t> byte_counts_ = std::vector<std::uint32_t>(256);
};

// Latin-1 lower case of one byte.
char latin1_lower(char c);

}  // namespace lp
