// The page picture of a preview listing: a text image of lines of 90
// characters, page row r on image line r + 3 and column c at image
// column c + 5.
#include <algorithm>
#include <vector>

#include "listings/page_preview.h"
#include "page/page_record.h"
#include "source/source_format.h"

namespace lp {
namespace {

constexpr int kImageWidth = 90;
constexpr int kImageLines = 500;
// One less than the image width: the last image column can be filled but is not printed.
constexpr std::size_t kPrintedWidth = 89;
constexpr int kFirstRowLine = 3;
// The row number takes image columns 0 to 3 and the frame column 4, so page column 0 lands on 5.
constexpr int kFirstColumn = 5;

// Lines of blanks; whatever would fall outside is dropped.
class TextImage {
 public:
  // The line count is held between 0 and kImageLines. With the 4 extra lines page_picture asks
  // for, 496 rows are the most that still show the bottom ruler.
  explicit TextImage(int lines)
      : lines_(static_cast<std::size_t>(std::clamp(lines, 0, kImageLines)),
               std::string(kImageWidth, ' ')) {}

  int size() const { return static_cast<int>(lines_.size()); }
  // Clipping goes character by character, so a text that starts left of the image or runs past its
  // right edge keeps the part that fits.
  void put(int line, int column, std::string_view text) {
    if (line < 0 || line >= size()) return;
    std::string& target = lines_[static_cast<std::size_t>(line)];
    for (std::size_t i = 0; i < text.size(); ++i) {
      int at = column + static_cast<int>(i);
      if (at >= 0 && at < kImageWidth) target[static_cast<std::size_t>(at)] = text[i];
    }
  }
  std::string& line(int index) { return lines_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<std::string> lines_;
};

void put_rulers(TextImage& image, int rows, int columns) {
  // Tens digits stand over every tenth column and the units follow on the next line. Column number
  // 10 has "1" above "0", both at image column 14.
  for (int k = 0; 10 * k < columns; ++k) {
    image.put(0, 4 + 10 * k, std::string(1, static_cast<char>('0' + k % 10)));
  }
  for (int i = 1; i <= columns; ++i) {
    image.put(1, 4 + i, std::string(1, static_cast<char>('0' + i % 10)));
  }
  for (int line : {2, rows + 3}) {
    image.put(line, 4, "+" + std::string(static_cast<std::size_t>(columns), '-') + "+");
  }
  for (int row = 0; row < rows; ++row) {
    int line = row + kFirstRowLine;
    image.put(line, 0, sfmt<"%4hd">(row + 1));
    image.put(line, 4, "|");
    image.put(line, columns + 5, "|");
  }
}

// Every text line of the area is laid, one image line each, without regard to the height of the
// box. Where texts overlap, the one laid later wins.
void put_area(TextImage& image, const TEXTAREA& area, int row, int column) {
  int line = row + kFirstRowLine;
  for (const TEXTLINE* text = area.lines.get(); text; text = text->next.get(), ++line) {
    image.put(line, column + kFirstColumn, line_text(*text));
  }
}

// Lays every box's text; answers the lowest box bottom (row + height + 1).
int put_boxes(TextImage& image, const PageRecord& page) {
  int lowest = 0;
  for (const TEXTBOX& box : boxes_of(page)) {
    int left_width = box.left ? box.left->width : 0;
    if (box.left) put_area(image, *box.left, box.row, box.col);
    // One column separates the two areas: a box at column 3 with a left area 20 wide has its right
    // area at column 24. Without a left area the right one still starts one column in.
    if (box.right) put_area(image, *box.right, box.row, box.col + left_width + 1);
    lowest = std::max(lowest, box.row + box.height + 1);
  }
  return lowest;
}

}  // namespace

std::string page_picture(const PageRecord& page, int rows, int columns) {
  // Negative sizes become 0 before use; a negative column count would turn into a huge length when
  // the ruler string is made.
  rows = std::max(rows, 0);
  columns = std::max(columns, 0);
  TextImage image(rows + 4);
  put_rulers(image, rows, columns);
  int lowest = put_boxes(image, page);
  std::string out;
  bool left_out = false;
  for (int i = 0; i < image.size(); ++i) {
    if (i > lowest + 2 && i < rows) {
      left_out = true;
      continue;
    }
    std::string& line = image.line(i);
    // The mark takes the place of the row number, here 23 in a 25-row page, and appears only if a
    // line was really skipped.
    if (i == rows && left_out) line.replace(0, 4, " ...");
    out += line.substr(0, kPrintedWidth);
    out += '\n';
  }
  return out;
}

}  // namespace lp
