#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/status_word.h"

namespace lp {

// The rows the "preview" dialog offers on an index screen: its heading,
// one row per lesson or page with the item it lists (a lesson number from
// 1, or a page position from 0), and the row selected when it opens.
struct PreviewRows {
  bool lessons = true;  // the Lesson Plan Index (whole lessons)
  std::string heading;
  int tab_stop = 20;  // of the heading and rows, in dialog units
  std::vector<std::string> rows;
  std::vector<int> items;
  int selected = 0;
};

enum class PreviewContent { Full, TextOnly, FunctionOnly };

// One OK of the "preview" dialog: what to list, where it goes and which
// rows (indexes into PreviewRows::rows).
struct PreviewRequest {
  PreviewContent content = PreviewContent::Full;
  bool screen = true;
  bool printer = false;
  std::string copies = "1";
  std::vector<int> rows;
};

// One OK of the "hisprint" dialog; also its preset when it opens.
struct HistoryListingRequest {
  bool full = true;
  std::string lesson;  // "&Lesson Plan # :" of "P&artial"
  bool screen = true;
  bool printer = false;
  std::string copies = "1";
};

// One OK of the "dir" dialog.
struct DirectoryRequest {
  bool to_file = true;
  std::string name = "lpdir.lst";
};

using PreviewApply = std::function<void(const PreviewRequest&)>;
using HistoryListingApply = std::function<void(const HistoryListingRequest&)>;
// kOk closes the dialog; a refusal has been shown and it stays open.
using DirectoryApply = std::function<StatusWord(const DirectoryRequest&)>;

// The listing dialogs as the listing commands ask them. The windows answer
// with their dialogs, tests from a script.
class ListingQuestions {
 public:
  ListingQuestions() = default;
  ListingQuestions(const ListingQuestions&) = delete;
  ListingQuestions& operator=(const ListingQuestions&) = delete;
  virtual ~ListingQuestions() = default;

  // "preview": every OK runs `apply`; the dialog stays open until Cancel.
  virtual void ask_preview(const PreviewRows& rows, const PreviewApply& apply) = 0;
  // "hisprint", opened with `preset`; every OK runs `apply` until Cancel.
  virtual void ask_history_listing(const HistoryListingRequest& preset,
                                   const HistoryListingApply& apply) = 0;
  // "dir": OK runs `apply` and closes when it answers kOk.
  virtual void ask_directory(const DirectoryApply& apply) = 0;
  // "Open" in its Copy to Disk form: a directory ending with a separator,
  // or nothing when cancelled.
  virtual std::optional<std::string> choose_target_directory() = 0;
};

}  // namespace lp
