/*
 * Turns boxes, questions and progress into lines on one stream, answering questions from the
 * options without waiting for input. The shared state is progress_line_, set while an unfinished
 * caption stands on the terminal. Whatever prints a full line clears that caption first, or the
 * two texts would run together.
 */
#include "tool/console_ui_port.h"

#include <spawn.h>
#include <unistd.h>

namespace lp {

ConsoleUiPort::ConsoleUiPort(Options options, std::FILE* err)
    : options_(options), err_(err), terminal_(isatty(fileno(err)) != 0) {}

void ConsoleUiPort::clear_progress_line() {
  if (!progress_line_) return;
  std::fputs("\r\033[K", err_);
  progress_line_ = false;
}

void ConsoleUiPort::show_box(BoxKind kind, const std::string& text) {
  clear_progress_line();
  if (kind == BoxKind::Error) {
    ++errors_shown_;
    last_error_ = text;
  }
  std::fprintf(err_, "%s\n", text.c_str());
  std::fflush(err_);
}

// A question answered No is always printed: the command then does less
// than it was asked to.
bool ConsoleUiPort::ask_yes_no(const std::string& text) {
  if (!options_.yes) {
    clear_progress_line();
    std::fprintf(err_, "%s -> No (give --yes to answer Yes)\n", text.c_str());
    std::fflush(err_);
  } else if (options_.verbose) {
    clear_progress_line();
    std::fprintf(err_, "%s -> Yes\n", text.c_str());
  }
  return options_.yes;
}

CheckpointAnswer ConsoleUiPort::ask_checkpoint(const std::string& text) {
  if (options_.verbose) {
    // Indexed by the enum's value, so the names must stay in the order of CheckpointAnswer.
    static constexpr const char* kNames[] = {"Use", "Discard", "Cancel"};
    clear_progress_line();
    std::fprintf(err_, "CHECKPOINT : %s -> %s\n", text.c_str(),
                 kNames[static_cast<int>(options_.checkpoint)]);
  }
  return options_.checkpoint;
}

bool ConsoleUiPort::start_viewer(const std::vector<std::string>& args) {
  if (args.empty()) return false;
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  // posix_spawnp finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  pid_t child = 0;
  return posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

void ConsoleUiPort::working_set_visible(bool visible) {
  if (!visible) clear_progress_line();
}

void ConsoleUiPort::working_set_caption(const std::string& caption) {
  // Without a terminal the escape codes would end up in a log file, so nothing is printed.
  if (!terminal_ || !working_shown() || caption == kWorkingCaption) return;
  std::fprintf(err_, "\r\033[K%s", caption.c_str());
  std::fflush(err_);
  progress_line_ = true;
}

}  // namespace lp
