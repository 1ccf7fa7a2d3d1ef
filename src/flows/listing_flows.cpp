/*
 * Acts on the answers of the history and directory dialogs: it turns the fields into arguments,
 * has the listing written to a file, then shows or prints that file. Printing and viewing work
 * from the written file, so writing comes first.
 */
#include "flows/listing_flows.h"

#include <charconv>

#include "listings/directory_listing.h"
#include "listings/history_listing.h"
#include "listings/viewer_launch.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// The lesson number as the field holds it: its leading digits, 0 without.
int lesson_number_of(const std::string& text) {
  // from_chars does not skip blanks, so they are passed over here. "  12a" gives 12, while "abc"
  // and a number too large for int both give 0.
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  int number = 0;
  auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
  return error == std::errc{} ? number : 0;
}

}  // namespace

HistoryListingRequest history_listing_preset(int selected_slot) {
  HistoryListingRequest preset;
  if (selected_slot < 0) return preset;
  preset.full = false;
  // Slots count from 0 and the dialog from 1, so slot 4 is preset as "5".
  preset.lesson = std::to_string(selected_slot + 1);
  return preset;
}

void run_history_listing(Workspace& ws, const HistoryListingRequest& request) {
  std::optional<int> lesson;
  // Left empty for a full listing, which stands for all slots.
  if (!request.full) lesson = lesson_number_of(request.lesson);
  StatusWord status = write_history_listing(ws, kHistoryListingName, lesson);
  if (status == msg::kErrorOpeningFile) return;
  if (request.screen) view_file(ws.ui, kHistoryListingName);
  // The copies field is not read: the listing is printed once.
  if (request.printer) print_file(ws.ui, kHistoryListingName, 1);
}

StatusWord run_directory_listing(Workspace& ws, const DirectoryRequest& request,
                                 const ListingClock& clock) {
  if (request.to_file && request.name.empty()) {
    show_error(ws.ui, msg::kFieldEmpty, "file name");
    return msg::kFieldEmpty;
  }
  std::string name = request.to_file ? request.name : std::string(kDirectoryListingName);
  std::string path = directory_listing_path(ws.settings, name);
  StatusWord status = write_directory_listing(ws.lpdb, ws.ui, path, clock());
  if (status == kOk && !request.to_file) print_file(ws.ui, path, 1);
  // A failed write also answers kOk, so only the missing file name keeps the dialog open.
  return kOk;
}

}  // namespace lp
