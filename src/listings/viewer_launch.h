#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace lp {

class UiPort;

// The external viewer and printer of listings.
inline constexpr std::string_view kViewerProgram = "lpview";

// Its command lines as argument lists: "lpview FILE", "lpview -pN FILE" and
// "lpview -pN -LLIST".
std::vector<std::string> view_command(const std::string& path);
std::vector<std::string> print_command(const std::string& path, int copies);
std::vector<std::string> print_list_command(const std::string& list, int copies);

// Starts the viewer through the UI port; when it cannot be started, error
// 120 "File not found" with "view.exe is not installed". True when started.
bool start_viewer(UiPort& ui, const std::vector<std::string>& args);

void view_file(UiPort& ui, const std::string& path);
void print_file(UiPort& ui, const std::string& path, int copies);

// Printing several listings at once: their paths are gathered in a list
// file in the temporary directory (named "vad..."), which the viewer
// prints in one run. One path alone is printed directly and no path
// prints nothing; the list file is then removed again. A list file is
// left for the viewer, which reads it after the editor has gone on.
class PrintList {
 public:
  explicit PrintList(UiPort& ui) : ui_(ui) {}
  PrintList(const PrintList&) = delete;
  PrintList& operator=(const PrintList&) = delete;
  ~PrintList() { close(); }

  // Closes a list left open and makes a new one; a list file that cannot
  // be made shows 4 with its name.
  void begin();
  void add(const std::string& path);
  void end(int copies);

  const std::string& list_path() const { return list_path_; }

 private:
  UiPort& ui_;
  std::FILE* list_ = nullptr;
  std::string list_path_;
  std::vector<std::string> paths_;

  void close();
};

}  // namespace lp
