// page_kind_of_file on any bytes: it answers a kind and never reads past a
// line or hangs.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "source/page_kind_of_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  int kind = lp::page_kind_of_stream(in);
  if (kind != 12 && kind != 27 && kind != 29) __builtin_trap();
  return 0;
}
