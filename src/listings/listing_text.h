#pragma once
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "shell/local_time.h"

namespace lp {

// The moment a listing is written; local time unless a test gives another.
using ListingClock = std::function<std::tm()>;

// The first line of every listing: today's date, five blanks, the time,
// two blanks and the editor's banner, with its line feed:
// "MM/DD/YY     HH:MM:SS  !*** ZEM LESSON PLAN EDITOR ... ***\n".
std::string listing_header_line(const std::tm& moment);

// A listing file, created (or emptied) when it is made. Listings are built
// with "\n" line ends; each goes to the file as "\r\n".
class ListingFile {
 public:
  explicit ListingFile(const std::string& path);
  bool is_open() const { return out_.is_open(); }
  // False when the text could not be written.
  bool write(const std::string& text);

 private:
  std::ofstream out_;
};

// `text` left-aligned in `width` columns ("%-Ns"); longer texts are kept.
std::string padded(const std::string& text, std::size_t width);

}  // namespace lp
