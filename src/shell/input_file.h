#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace lp {

// No file the program reads is larger; anything beyond is not one of its files.
inline constexpr std::uintmax_t kInputSizeLimit = std::uintmax_t{64} << 20;

// Opens a file the program reads, in binary mode. Only a regular file (a
// link to one is followed) of at most kInputSizeLimit bytes is opened, so
// that a directory, a device such as /dev/zero or a pipe never reaches a
// reader. False when the file is refused or cannot be opened; the caller
// shows 4 "Error opening file" with the path.
bool open_input_file(const std::filesystem::path& path, std::ifstream& in);

// The file exists but is no file the program reads: a directory, a device,
// a pipe, or larger than the limit. Readers show 4 for it where a missing
// file has a message of its own.
bool refused_input(const std::filesystem::path& path);

// The whole file through open_input_file; false as there, or when reading failed.
bool read_input_file(const std::filesystem::path& path, std::string& bytes);

}  // namespace lp
