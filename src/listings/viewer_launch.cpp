/*
 * Builds the viewer's command lines, starts it through the UI port and gathers several listings
 * into one print run. A PrintList is used in the order begin, add for each listing, end. The paths
 * are kept in memory as well as in the list file, so that end can fall back to printing them one
 * at a time.
 */
#include "listings/viewer_launch.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

constexpr int kListNameAttempts = 100;

std::string copies_option(int copies) {
  return "-p" + std::to_string(copies);
}

// A new file of our own: "x" refuses a name that exists, a link included.
std::FILE* create_list_file(std::string& path) {
  // After a failed attempt `path` holds the last name tried, which begin shows in its error. Any
  // failure to open leads to another random name, up to kListNameAttempts times.
  std::error_code error;
  std::filesystem::path directory = std::filesystem::temp_directory_path(error);
  if (error) return nullptr;
  std::random_device random;
  for (int attempt = 0; attempt < kListNameAttempts; ++attempt) {
    path = (directory / ("vad" + std::to_string(random()) + ".lst")).string();
    if (std::FILE* file = std::fopen(path.c_str(), "wbx")) return file;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> view_command(const std::string& path) {
  return {std::string(kViewerProgram), path};
}

std::vector<std::string> print_command(const std::string& path, int copies) {
  return {std::string(kViewerProgram), copies_option(copies), path};
}

std::vector<std::string> print_list_command(const std::string& list, int copies) {
  return {std::string(kViewerProgram), copies_option(copies), "-L" + list};
}

bool start_viewer(UiPort& ui, const std::vector<std::string>& args) {
  if (ui.start_viewer(args)) return true;
  show_error(ui, msg::kFileNotFound, "view.exe is not installed");
  return false;
}

// The result can be dropped here because start_viewer has already shown the error.
void view_file(UiPort& ui, const std::string& path) {
  start_viewer(ui, view_command(path));
}

void print_file(UiPort& ui, const std::string& path, int copies) {
  start_viewer(ui, print_command(path, copies));
}

void PrintList::close() {
  if (list_ != nullptr) std::fclose(list_);
  // Clearing the pointer makes a second close harmless, such as the destructor's after end;
  // closing the same FILE twice is undefined.
  list_ = nullptr;
}

void PrintList::begin() {
  close();
  paths_.clear();
  list_ = create_list_file(list_path_);
  if (list_ == nullptr) show_error(ui_, msg::kErrorOpeningFile, list_path_);
}

void PrintList::add(const std::string& path) {
  paths_.push_back(path);
  if (list_ == nullptr) return;
  // The results of the writes are not tested here. A failure stays in the stream's error flag,
  // which end reads.
  std::fputs(path.c_str(), list_);
  std::fputs("\r\n", list_);
}

// Without a list file each listing is printed by itself, so that none is
// left out.
void PrintList::end(int copies) {
  // The null test must come first, since fflush on a null pointer flushes every open output
  // stream. The error flag has to be read before close gives up the stream.
  bool written = list_ != nullptr && std::fflush(list_) == 0 && !std::ferror(list_);
  close();
  // Two or more paths with a sound list file go out in one run, and the file stays for the viewer.
  // Otherwise the file is removed and each path is printed by itself; with no paths the loop does
  // nothing.
  if (paths_.size() > 1 && written) {
    start_viewer(ui_, print_list_command(list_path_, copies));
    return;
  }
  std::error_code ignored;
  if (!list_path_.empty()) std::filesystem::remove(list_path_, ignored);
  for (const std::string& path : paths_) print_file(ui_, path, copies);
}

}  // namespace lp
