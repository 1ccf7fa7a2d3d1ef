#pragma once
#include <string>
#include <vector>

namespace lp::viewer {

// What lpview was asked to do.
enum class ViewerMode { Show, Print, PrintList };

struct ViewerRequest {
  ViewerMode mode = ViewerMode::Show;
  int copies = 1;
  std::string path;  // the listing, or the list file of PrintList
};

inline constexpr const char* kUsage =
    "usage: lpview FILE | lpview -pCOPIES FILE | lpview -pCOPIES -LLISTFILE";

// The three command lines: "FILE", "-pN FILE", "-pN -LLIST" (N from 1 to
// 999). False for anything else.
bool parse_viewer_arguments(const std::vector<std::string>& arguments, ViewerRequest& request);

}  // namespace lp::viewer
