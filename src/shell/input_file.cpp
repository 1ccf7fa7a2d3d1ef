/*
 * Checks a path's type and size before a stream is opened on it, and the whole-file reader goes
 * through that same check before it allocates and fills its buffer.
 */
#include "shell/input_file.h"

#include <system_error>

namespace lp {

bool open_input_file(const std::filesystem::path& path, std::ifstream& in) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) || error) return false;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kInputSizeLimit) return false;
  in.open(path, std::ios::binary);
  return in.is_open();
}

bool refused_input(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error) || error) return false;
  if (!std::filesystem::is_regular_file(path, error)) return true;
  // A failed file_size returns the largest uintmax_t, which would pass for an oversized file
  // without the error test.
  return std::filesystem::file_size(path, error) > kInputSizeLimit && !error;
}

bool read_input_file(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in;
  if (!open_input_file(path, in)) return false;
  std::error_code error;
  bytes.assign(static_cast<std::size_t>(std::filesystem::file_size(path, error)), '\0');
  if (error) return false;
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // gcount is what really arrived, so a file that shrank meanwhile leaves no trailing zero bytes.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return !in.bad();
}

}  // namespace lp
