#pragma once
#include <filesystem>
#include <istream>

namespace lp {

// The kind of page a source file holds, as an object code: 12 a text page,
// 29 a profile page, 27 a popup page, -1 when the file cannot be opened.
int page_kind_of_file(const std::filesystem::path& path);
// The same for the lines of an open file (never -1).
int page_kind_of_stream(std::istream& in);

}  // namespace lp
