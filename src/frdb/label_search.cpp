/*
 * Builds a search index over the catalogue's frames and answers queries from it. The constructor
 * walks the frames, turns each searchable node into a row, and appends the row's labels, name and
 * title in lower case to one flat text, with a key entry for each that is not empty. Sorting the
 * keys and counting the bytes must wait until that text is complete. A query first takes the keys
 * that begin with it, then scans the text for matches elsewhere, and returns each row once. Hits
 * point into the index's own rows, so they must not outlive it.
 */
#include "frdb/label_search.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>

#include "frdb/cdb_catalog.h"
#include "frdb/entry_texts.h"

namespace lp {
namespace {

// A query is stripped of both separators, so a match can never run from one key into the next or
// from one row into another.
constexpr char kKeyEnd = '\x01';
constexpr char kRowEnd = '\n';

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), latin1_lower);
  return out;
}

// The query as the text holds it: lower case, without the separators.
std::string search_form(std::string_view query) {
  std::string out;
  for (char c : query) {
    if (c != kKeyEnd && c != kRowEnd) out += latin1_lower(c);
  }
  return out;
}

bool searchable(const CatalogEntry& node) {
  return node.kind == EntryKind::VALINP || node.kind == EntryKind::PREDSET ||
         node.kind == EntryKind::COMPUTATION || node.kind == EntryKind::MENU;
}

bool shows_frame(const FrameBody& body) {
  return (body.flags & (frame_flag::kCritFrame | frame_flag::kInitFrame)) == 0;
}

// Packs the first eight bytes with the first one highest and pads short texts with zeros, so
// comparing the integers gives the byte order of the texts: "ab" becomes 0x6162000000000000. Equal
// heads prove nothing beyond eight bytes and need the full comparison.
std::uint64_t head_of(std::string_view text) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    head = head << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0U);
  }
  return head;
}

std::vector<std::string_view> labels_of(const CatalogEntry& node) {
  std::vector<std::string_view> labels;
  if (const ValinpBody* v = body_of<ValinpBody>(node)) labels.push_back(v->LABEL.view());
  if (const PredsetBody* p = body_of<PredsetBody>(node)) {
    for (const PredsetItem& item : p->items) labels.push_back(item.LABEL.view());
  }
  if (const ComputationBody* c = body_of<ComputationBody>(node)) {
    for (const ComputationItem& item : c->items) labels.push_back(item.LABEL.view());
  }
  return labels;
}

struct FramePlace {
  CatalogEntry* frame;
  CatalogEntry* parent;
  std::string path;
};

// Every frame once, by body: those reached from the InitFrame first (with
// the path they were reached by), then the others in reading order.
std::vector<FramePlace> frame_places(const CdbCatalog& catalog) {
  std::vector<FramePlace> places;
  std::set<const FrameBody*> seen;
  std::deque<FramePlace> queue;
  auto visit = [&](CatalogEntry* frame, CatalogEntry* parent, std::string path) {
    const FrameBody* body = body_of<FrameBody>(*frame);
    // Marking a body as seen when it is queued, not when it is taken out, keeps a frame with two
    // parents from being queued twice and ends cycles. The first path found is the one that stays.
    if (!body || !seen.insert(body).second) return;
    if (!path.empty()) path += " > ";
    queue.push_back({frame, parent, path + std::string(body->TEXT.view())});
  };
  auto drain = [&] {
    while (!queue.empty()) {
      FramePlace place = std::move(queue.front());
      queue.pop_front();
      for (CatalogEntry* node : body_of<FrameBody>(*place.frame)->nodes) {
        if (node->kind == EntryKind::FRAME) visit(node, place.frame, place.path);
      }
      // Moved only now, because the children above still needed its path.
      places.push_back(std::move(place));
    }
  };
  if (const CatalogEntry* init = catalog.InitFrame) {
    // The InitFrame is marked but not queued, so it gets no place of its own and its title starts
    // no path.
    seen.insert(body_of<FrameBody>(*init));
    for (CatalogEntry* node : body_of<FrameBody>(*init)->nodes) visit(node, nullptr, {});
    drain();
  }
  for (CatalogEntry* frame : catalog.frames) {
    visit(frame, nullptr, {});
    // Draining after each frame gives its subframes a path through it, unless they were placed
    // before.
    drain();
  }
  return places;
}

CatalogEntry* malfunction_parent(const FramePlace& place) {
  const FrameBody* parent = place.parent ? body_of<FrameBody>(*place.parent) : nullptr;
  return parent && (parent->flags & frame_flag::kMalfFrame) ? place.parent : nullptr;
}

}  // namespace

char latin1_lower(char c) {
  auto u = static_cast<unsigned char>(c);
  // Capitals lie 32 below their small letters in both ranges, so 0xC4 becomes 0xE4. 0xD7 is the
  // multiplication sign and has no lower case.
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
    return static_cast<char>(u + 32);
  }
  return c;
}

LabelSearch::LabelSearch(const CdbCatalog& catalog) {
  for (const FramePlace& place : frame_places(catalog)) {
    const FrameBody& body = *body_of<FrameBody>(*place.frame);
    // Only the rows of such a frame are left out; the frames below it have places of their own and
    // are still indexed.
    if (!shows_frame(body)) continue;
    for (CatalogEntry* node : body.nodes) {
      if (searchable(*node)) add_row({node, place.frame, malfunction_parent(place), place.path});
    }
  }
  // The order equals that of the key texts alone, which the binary search in find relies on.
  std::sort(keys_.begin(), keys_.end(), [this](const Key& a, const Key& b) {
    if (a.head != b.head) return a.head < b.head;
    return key_text(a) < key_text(b);
  });
  for (char c : text_) ++byte_counts_[static_cast<unsigned char>(c)];
}

void LabelSearch::add_row(SearchRow row) {
  auto index = static_cast<std::uint32_t>(rows_.size());
  // Every row adds at least its line end, even when it has no keys, so the starts strictly
  // increase and row_at finds exactly one row.
  starts_.push_back(static_cast<std::uint32_t>(text_.size()));
  for (std::string_view label : labels_of(*row.node)) add_key(label, index);
  add_key(row.node->name.view(), index);
  add_key(entry_title(*row.node), index);
  text_ += kRowEnd;
  rows_.push_back(std::move(row));
}

void LabelSearch::add_key(std::string_view key, std::uint32_t row) {
  if (key.empty()) return;
  auto offset = static_cast<std::uint32_t>(text_.size());
  text_ += lowered(key);
  text_ += kKeyEnd;
  // Keys hold offsets rather than views, since the text may be reallocated while it grows.
  keys_.push_back({head_of(std::string_view(text_).substr(offset, key.size())), offset,
                   static_cast<std::uint32_t>(key.size()), row});
}

std::uint32_t LabelSearch::row_at(std::size_t offset) const {
  // The row is the last one that starts at or before the offset: with starts 0, 12 and 30, offset
  // 15 stops at 30, index 2, and gives row 1.
  auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return static_cast<std::uint32_t>(after - starts_.begin() - 1);
}

SearchResult LabelSearch::find(std::string_view query, std::size_t limit) const {
  SearchResult result;
  std::string needle = search_form(query);
  if (needle.empty() || limit == 0) return result;
  std::vector<bool> taken(rows_.size());
  auto take = [&](std::uint32_t row) {
    // A row already taken is passed over before the limit is checked, so `more` is set only when a
    // further, different row matches.
    if (taken[row]) return true;
    if (result.hits.size() == limit) {
      result.more = true;
      return false;
    }
    taken[row] = true;
    result.hits.push_back(&rows_[row]);
    return true;
  };
  auto first =
      std::lower_bound(keys_.begin(), keys_.end(), needle,
                       [this](const Key& k, const std::string& q) { return key_text(k) < q; });
  // All keys with this prefix follow one another in the sorted table, so the first that lacks it
  // ends the loop.
  for (auto k = first; k != keys_.end() && key_text(*k).starts_with(needle); ++k) {
    if (!take(k->row)) return result;
  }
  // Candidates are the places of the needle's rarest byte; memchr finds
  // them far faster than a comparison at every position.
  const std::size_t anchor = rarest_position(needle);
  const char* base = text_.data();
  const char* end = base + text_.size();
  // Starting at the anchor keeps the match start computed below from falling under zero.
  const char* from = base + anchor;
  while (from < end) {
    const auto* found = static_cast<const char*>(
        std::memchr(from, needle[anchor], static_cast<std::size_t>(end - from)));
    if (!found) break;
    auto start = static_cast<std::size_t>(found - base) - anchor;
    from = found + 1;
    if (std::string_view(text_).substr(start, needle.size()) != needle) continue;
    std::uint32_t row = row_at(start);
    if (!take(row)) break;
    std::size_t next = row + 1 < starts_.size() ? starts_[row + 1] : text_.size();
    // One match is enough for a row, so the scan goes on in the next one, shifted by the anchor
    // because it looks for that byte: a row at 40 with anchor 2 resumes at 42.
    from = base + std::max(next + anchor, static_cast<std::size_t>(from - base));
  }
  return result;
}

std::size_t LabelSearch::rarest_position(std::string_view needle) const {
  std::size_t best = 0;
  for (std::size_t i = 1; i < needle.size(); ++i) {
    // On equal counts the earlier position stays.
    if (byte_counts_[static_cast<unsigned char>(needle[i])] <
        byte_counts_[static_cast<unsigned char>(needle[best])]) {
      best = i;
    }
  }
  return best;
}

}  // namespace lp
