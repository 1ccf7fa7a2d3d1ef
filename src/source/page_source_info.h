#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lp {

// A history comment the user entered for the next save.
struct RevisionEntry {
  std::string date;
  std::string time;
  std::string user;
  std::string comment;
};

// The revision history a page keeps in its source file header.
struct RevisionHistory {
  // Each line at most 99 characters, its line feed included; newest first.
  std::vector<std::string> lines;
  // Popup pages read with a revision-control header: "! $ScmHeader" and the
  // line that followed it, without line ends. Written back first.
  std::vector<std::string> scm_lines;
  std::optional<RevisionEntry> pending;
  // The first source file of a new page is written without a history.
  bool skip_once = false;
};

// The page state a source file carries beside the page model: what the
// reader takes from the file and the writer puts back. One per page (the
// main page and the popup page each keep their own).
struct PageSourceInfo {
  double ctime = 0;  // creation stamp, seconds since 1970
  std::int16_t page_level = 0;
  std::int16_t profile_text = 0;  // "!VAD:PROF_TEXT"
  RevisionHistory history;
};

}  // namespace lp
