#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/page/page_dialogs.h"

namespace lp::ui {

// Answers the page window's dialogs from queues, as a user would, and keeps
// what was asked. An empty queue cancels.
class ScriptedPageDialogs : public PageDialogs {
 public:
  std::deque<std::string> levels;
  std::deque<std::optional<std::string>> helpTexts;  // nullopt: Cancel
  std::deque<std::string> files;
  std::deque<std::string> directories;
  std::deque<PopupChoice> popupChoices;  // OK with each in turn

  std::vector<std::string> asked;
  std::string helpTextShown;

  bool askPageLevel(int level, const Accept& store) override {
    return typeInto("pagelevel " + std::to_string(level), levels, store);
  }
  std::optional<std::string> askHelpText(const std::string& text, int width, int height) override {
    asked.push_back("helptext " + std::to_string(width) + "x" + std::to_string(height));
    helpTextShown = text;
    return take(helpTexts).value_or(std::nullopt);
  }
  void showPopupView(Workspace&) override { asked.emplace_back("popupview"); }
  bool askDeletePopup(Workspace&, TEXTBOX&, ChangeReport&) override {
    asked.emplace_back("delpopup");
    return false;
  }
  bool askPopup(Workspace&, const PopupChoiceApply& apply) override {
    asked.emplace_back("popup");
    while (!popupChoices.empty()) {
      PopupChoice choice = popupChoices.front();
      popupChoices.pop_front();
      if (apply(choice)) return true;
    }
    return false;
  }
  std::optional<std::string> choosePageFile() override {
    asked.emplace_back("file");
    return take(files);
  }
  std::optional<std::string> chooseTargetDirectory() override {
    asked.emplace_back("directory");
    return take(directories);
  }

 private:
  template <class T>
  static std::optional<T> take(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T value = queue.front();
    queue.pop_front();
    return value;
  }

  // OK with each text in turn until one is accepted; Cancel after the last.
  bool typeInto(const std::string& name, std::deque<std::string>& texts, const Accept& accept) {
    asked.push_back(name);
    while (!texts.empty()) {
      std::string text = texts.front();
      texts.pop_front();
      if (accept(text)) return true;
    }
    return false;
  }
};

}  // namespace lp::ui
