/*
 * Matches the whole argument list against the allowed forms by count and leading option, and fills
 * the request.
 */
#include "viewer/viewer_args.h"

namespace lp::viewer {
namespace {

constexpr int kMostCopies = 999;

bool parse_copies(const std::string& option, int& copies) {
  // The length allows one to three digits, so the number cannot overflow: "-p12" gives 1, then 12.
  if (option.size() < 3 || option.size() > 5 || option.compare(0, 2, "-p") != 0) return false;
  copies = 0;
  for (std::size_t i = 2; i < option.size(); ++i) {
    if (option[i] < '0' || option[i] > '9') return false;
    copies = copies * 10 + (option[i] - '0');
  }
  // The lower bound turns down "-p0" and "-p000".
  return copies >= 1 && copies <= kMostCopies;
}

bool is_option(const std::string& argument) {
  return !argument.empty() && argument[0] == '-';
}

}  // namespace

bool parse_viewer_arguments(const std::vector<std::string>& arguments, ViewerRequest& request) {
  // Starting from the defaults keeps nothing of an earlier request. After a false answer the
  // request may be partly filled, for instance with copies.
  request = ViewerRequest{};
  if (arguments.size() == 1 && !is_option(arguments[0])) {
    request.path = arguments[0];
    return true;
  }
  if (arguments.size() == 3 && arguments[0] == "--pdf") {
    if (arguments[1].empty() || arguments[2].empty() || is_option(arguments[2])) return false;
    request.mode = ViewerMode::Pdf;
    request.out = arguments[1];
    request.path = arguments[2];
    return true;
  }
  if (arguments.size() != 2 || !parse_copies(arguments[0], request.copies)) return false;
  const std::string& target = arguments[1];
  // "-L" without a name falls through and is refused below as an option.
  if (target.compare(0, 2, "-L") == 0 && target.size() > 2) {
    request.mode = ViewerMode::PrintList;
    request.path = target.substr(2);
    return true;
  }
  if (target.empty() || is_option(target)) return false;
  request.mode = ViewerMode::Print;
  request.path = target;
  return true;
}

}  // namespace lp::viewer
