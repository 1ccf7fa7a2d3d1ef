#pragma once
#include <string>
#include <vector>

namespace lp::viewer {

// What lpview was asked to do.
enum class ViewerMode { Show, Print, PrintList, Pdf };

struct ViewerRequest {
  ViewerMode mode = ViewerMode::Show;
  int copies = 1;
  std::string path;  // the listing, or the list file of PrintList
  std::string out;   // the PDF file of Pdf
};

inline constexpr const char* kUsage =
    "usage: lpview FILE | lpview -pCOPIES FILE | lpview -pCOPIES -LLISTFILE | "
    "lpview --pdf OUT FILE";

// The command lines: "FILE", "-pN FILE", "-pN -LLIST" (N from 1 to 999)
// and "--pdf OUT FILE". False for anything else.
bool parse_viewer_arguments(const std::vector<std::string>& arguments, ViewerRequest& request);

}  // namespace lp::viewer
