/*
 * Stands in for a real user interface in tests: calls are logged in public containers, and
 * questions are answered from queues the test fills beforehand. The three kinds of question share
 * one log but take their answers from separate queues. Boxes, questions, working events and viewer
 * starts each have their own log, so the order is known within a log but not between two of them.
 */
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "shell/ui_port.h"

namespace lp {

// Keeps every box and working-window event in order, so tests can assert the
// exact messages. Answers to questions come from a queue (No when empty).
class RecordingUiPort : public UiPort {
 public:
  struct Box {
    BoxKind kind;
    std::string text;
    bool operator==(const Box&) const = default;
  };

  std::vector<Box> boxes;
  std::vector<std::string> questions;
  std::deque<bool> answers;
  std::deque<CheckpointAnswer> checkpoint_answers;  // Cancel when empty
  std::deque<YesNoCancel> three_way_answers;        // Cancel when empty
  std::vector<std::string> working_events;          // "begin", "show", "hide", "caption:X", "end"
  int beeps = 0;
  std::vector<std::vector<std::string>> viewer_starts;  // every start_viewer call
  bool viewer_installed = true;                         // what start_viewer answers

  void show_box(BoxKind kind, const std::string& text) override { boxes.push_back({kind, text}); }
  bool ask_yes_no(const std::string& text) override {
    // Logged before the queue is looked at, so a question is recorded even when no answer is
    // waiting.
    questions.push_back(text);
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  CheckpointAnswer ask_checkpoint(const std::string& text) override {
    questions.push_back(text);
    if (checkpoint_answers.empty()) return CheckpointAnswer::Cancel;
    CheckpointAnswer answer = checkpoint_answers.front();
    checkpoint_answers.pop_front();
    return answer;
  }
  YesNoCancel ask_yes_no_cancel(const std::string& title, const std::string& text) override {
    // Title and text become one entry: title "Save" with text "Sure?" is logged as "Save: Sure?".
    questions.push_back(title + ": " + text);
    if (three_way_answers.empty()) return YesNoCancel::Cancel;
    YesNoCancel answer = three_way_answers.front();
    three_way_answers.pop_front();
    return answer;
  }
  void beep() override { ++beeps; }
  bool start_viewer(const std::vector<std::string>& args) override {
    viewer_starts.push_back(args);
    return viewer_installed;
  }

  // Copies the box texts in the order shown, for tests that don't care about the kind.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& b : boxes) out.push_back(b.text);
    return out;
  }

 protected:
  // These hooks are driven by show_working and hide_working in the base; a first show with text X
  // logs begin, show, caption:X.
  void working_begin() override { working_events.emplace_back("begin"); }
  void working_set_visible(bool visible) override {
    working_events.emplace_back(visible ? "show" : "hide");
  }
  void working_set_caption(const std::string& caption) override {
    working_events.push_back("caption:" + caption);
  }
  void working_end() override { working_events.emplace_back("end"); }
};

}  // namespace lp
