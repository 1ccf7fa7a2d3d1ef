/*
 * Builds, copies and destroys the records that hold a page's text: a box owns up to two areas, and
 * an area owns a chain of lines. Ownership runs forward through next, while prev is a plain back
 * pointer. The heap and pool makers of lines and areas share their filling steps, and copies are
 * made on the heap whatever their source.
 */
#include "page/text_records.h"

#include <algorithm>
#include <cstring>

#include "page/record_chain.h"
#include "page/step_records.h"

namespace lp {

TEXTLINE::~TEXTLINE() {
  release_chain(next);
}

// Defined here because the unique_ptr members need EXERCISE and POPUP to be complete types, which
// step_records.h provides.
TEXTBOX::TEXTBOX() = default;

// The object goes first: its owner releases it before the box.
TEXTBOX::~TEXTBOX() {
  exercise.reset();
  popup.reset();
  // The boxes after this one go with it, so a single box must be unlinked before it is destroyed.
  release_chain(next);
}

std::string_view line_text(const TEXTLINE& line) {
  auto length = static_cast<std::size_t>(std::clamp<int>(line.length, 0, kLineCapacity));
  return {line.text.data(), length};
}

void set_line_text(TEXTLINE& line, std::string_view text) {
  std::size_t n = std::min<std::size_t>(text.size(), kLineCapacity);
  // The buffer is cleared before the copy, so `text` must not point into this same line. A text of
  // 100 characters keeps 79, which leaves the last of the 80 bytes zero.
  line.text.fill('\0');
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (n > 0) std::memcpy(line.text.data(), text.data(), n);
  line.length = static_cast<std::int16_t>(n);
}

namespace {

std::unique_ptr<TEXTLINE> filled(std::unique_ptr<TEXTLINE> line, std::string_view text) {
  set_line_text(*line, text);
  return line;
}

std::unique_ptr<TEXTAREA> protected_by(std::unique_ptr<TEXTAREA> area, std::uint8_t protection) {
  area->protection = protection;
  return area;
}

}  // namespace

std::unique_ptr<TEXTLINE> new_text_line(std::string_view text) {
  return filled(std::make_unique<TEXTLINE>(), text);
}

std::unique_ptr<TEXTAREA> new_text_area(std::uint8_t protection) {
  return protected_by(std::make_unique<TEXTAREA>(), protection);
}

std::unique_ptr<TEXTBOX> new_text_box() {
  return std::make_unique<TEXTBOX>();
}

std::unique_ptr<TEXTLINE> new_text_line(RecordPool& pool, std::string_view text) {
  return filled(std::unique_ptr<TEXTLINE>(new (pool) TEXTLINE()), text);
}

std::unique_ptr<TEXTAREA> new_text_area(RecordPool& pool, std::uint8_t protection) {
  return protected_by(std::unique_ptr<TEXTAREA>(new (pool) TEXTAREA()), protection);
}

std::unique_ptr<TEXTBOX> new_text_box(RecordPool& pool) {
  return std::unique_ptr<TEXTBOX>(new (pool) TEXTBOX());
}

std::unique_ptr<TEXTLINE> copy_lines(const TEXTLINE* first) {
  std::unique_ptr<TEXTLINE> head;
  TEXTLINE* last = nullptr;
  for (const TEXTLINE* line = first; line; line = line->next.get()) {
    auto copy = std::make_unique<TEXTLINE>();
    copy->length = line->length;
    copy->text = line->text;
    copy->flags = line->flags;
    copy->prev = last;
    // Kept because the move below empties `copy`, and the next round needs this line for its back
    // link.
    TEXTLINE* raw = copy.get();
    (last ? last->next : head) = std::move(copy);
    last = raw;
  }
  return head;
}

std::unique_ptr<TEXTAREA> copy_text_area(const TEXTAREA& area) {
  auto copy = std::make_unique<TEXTAREA>();
  copy->width = area.width;
  copy->last_line = area.last_line;
  copy->protection = area.protection;
  copy->kind = area.kind;
  copy->user_lines = area.user_lines;
  copy->lines = copy_lines(area.lines.get());
  return copy;
}

// Mark, step time, step phase and flags are not copied; they start at their defaults.
std::unique_ptr<TEXTBOX> copy_textbox(const TEXTBOX& box) {
  auto copy = std::make_unique<TEXTBOX>();
  copy->col = box.col;
  copy->row = box.row;
  copy->width = box.width;
  copy->height = box.height;
  copy->kind = box.kind;
  if (box.left) copy->left = copy_text_area(*box.left);
  if (box.right) copy->right = copy_text_area(*box.right);
  return copy;
}

TEXTLINE* area_line(const TEXTAREA& area, int index) {
  return chain_at(area.lines.get(), index);
}

// Measured from the lines themselves, so it can differ from the area's stored width; an area
// without lines gives 0.
int longest_line(const TEXTAREA& area) {
  int longest = 0;
  for (const TEXTLINE* line = area.lines.get(); line; line = line->next.get()) {
    longest = std::max<int>(longest, line->length);
  }
  return longest;
}

TEXTLINE& append_line(TEXTAREA& area, std::unique_ptr<TEXTLINE> line) {
  return link_before(area.lines, nullptr, std::move(line));
}

std::vector<std::string> area_texts(const TEXTAREA& area) {
  std::vector<std::string> texts;
  for (const TEXTLINE* line = area.lines.get(); line; line = line->next.get()) {
    texts.emplace_back(line_text(*line));
  }
  return texts;
}

}  // namespace lp
