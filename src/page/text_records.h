#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "page/object_kind.h"
#include "page/record_pool.h"

namespace lp {

struct EXERCISE;
struct POPUP;

inline constexpr int kLineCapacity = 79;  // characters a line may hold

// One line of text of an area.
struct TEXTLINE : PooledRecord {
  std::int16_t length = 0;
  std::array<char, 80> text{};
  std::unique_ptr<TEXTLINE> next;
  TEXTLINE* prev = nullptr;
  std::uint16_t flags = 0;  // kLineProtected: generated text, never edited

  TEXTLINE() = default;
  TEXTLINE(const TEXTLINE&) = delete;
  TEXTLINE& operator=(const TEXTLINE&) = delete;
  ~TEXTLINE();
};

// One column of lines in a box.
struct TEXTAREA : PooledRecord {
  std::uint8_t width = 0;
  std::uint8_t last_line = 0;
  std::uint8_t protection = 0;
  std::uint8_t kind = 0;
  std::unique_ptr<TEXTLINE> lines;
  std::int16_t user_lines = 0;
};

// One placed object of a page.
struct TEXTBOX : PooledRecord {
  std::int16_t col = 0;
  std::int16_t row = 0;
  std::uint8_t width = 0;   // covers col .. col + width
  std::uint8_t height = 0;  // covers row .. row + height
  BoxMark mark = box_mark::kNone;
  ObjectKind kind = object_kind::kText;
  std::unique_ptr<TEXTAREA> left;
  std::unique_ptr<TEXTAREA> right;
  // The attached object: the step of a kind 5 box, the popup of a kind 27 box.
  std::unique_ptr<EXERCISE> exercise;
  std::unique_ptr<POPUP> popup;
  std::unique_ptr<TEXTBOX> next;
  TEXTBOX* prev = nullptr;
  std::int16_t step_time = 0;
  std::int16_t step_phase = kNoPhase;
  std::uint8_t flags = 0;  // box_flag bits

  TEXTBOX();
  TEXTBOX(const TEXTBOX&) = delete;
  TEXTBOX& operator=(const TEXTBOX&) = delete;
  ~TEXTBOX();

  bool has_object() const { return exercise || popup; }
};

// The characters of a line.
std::string_view line_text(const TEXTLINE& line);
// Replaces the text, cut to 79 characters; the rest of the buffer is zeroed.
void set_line_text(TEXTLINE& line, std::string_view text);

std::unique_ptr<TEXTLINE> new_text_line(std::string_view text = {});
std::unique_ptr<TEXTAREA> new_text_area(std::uint8_t protection);
std::unique_ptr<TEXTBOX> new_text_box();
// The same records from a page's pool.
std::unique_ptr<TEXTLINE> new_text_line(RecordPool& pool, std::string_view text);
std::unique_ptr<TEXTAREA> new_text_area(RecordPool& pool, std::uint8_t protection);
std::unique_ptr<TEXTBOX> new_text_box(RecordPool& pool);

// Deep copies: lines with their length, text and flags.
std::unique_ptr<TEXTLINE> copy_lines(const TEXTLINE* first);
std::unique_ptr<TEXTAREA> copy_text_area(const TEXTAREA& area);
// A new box with the same place, size and kind and copies of both areas; no
// object and no links.
std::unique_ptr<TEXTBOX> copy_textbox(const TEXTBOX& box);

// The n-th line (from 0) of an area, or nullptr.
TEXTLINE* area_line(const TEXTAREA& area, int index);
// Length of the area's longest line.
int longest_line(const TEXTAREA& area);
// Appends a line at the end of the area's chain (last line is not touched).
TEXTLINE& append_line(TEXTAREA& area, std::unique_ptr<TEXTLINE> line);
// The texts of every line of the area, in order.
std::vector<std::string> area_texts(const TEXTAREA& area);

}  // namespace lp
