/*
 * Copies the local time out of the C library and maps month numbers to fixed English names.
 */
#include "shell/local_time.h"

#include <algorithm>
#include <array>

namespace lp {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::tm local_moment() {
  std::time_t now = std::time(nullptr);
  std::tm moment{};
  // localtime points to static storage that a later call may overwrite, hence the copy.
  if (const std::tm* local = std::localtime(&now)) moment = *local;
  return moment;
}

std::string_view month_abbreviation(int month) {
  return kMonths[static_cast<std::size_t>(std::clamp(month, 0, 11))];
}

}  // namespace lp
