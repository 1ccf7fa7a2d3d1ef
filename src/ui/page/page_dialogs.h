#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "flows/popup_session.h"

namespace lp {
struct ChangeReport;
struct TEXTBOX;
struct Workspace;
}  // namespace lp

namespace lp::ui {

// The dialogs of the page edit window. The window asks through this
// interface so that tests can answer for the user.
class PageDialogs {
 public:
  PageDialogs() = default;
  PageDialogs(const PageDialogs&) = delete;
  PageDialogs& operator=(const PageDialogs&) = delete;
  virtual ~PageDialogs() = default;

  // OK of a dialog that stays open while its text is refused: true accepts
  // it; a refusal has been shown and the dialog stays.
  using Accept = std::function<bool(const std::string& text)>;

  // "pagelevel": the level shown in field 1003; true when one was stored.
  virtual bool askPageLevel(int level, const Accept& store) = 0;
  // "helptext": the help text with its limits; the edited text on OK.
  virtual std::optional<std::string> askHelpText(const std::string& text, int width,
                                                 int height) = 0;
  // The platform's file-open dialog for a page source file.
  virtual std::optional<std::string> choosePageFile() = 0;
  // "Open" in its Copy to Disk form: a directory ending with a separator.
  virtual std::optional<std::string> chooseTargetDirectory() = 0;
  // "POPUP_VIEW": the popup registry, whose unused entries may be deleted.
  virtual void showPopupView(Workspace& ws) = 0;
  // "delpopup" on the current popup box; true when the box was deleted.
  virtual bool askDeletePopup(Workspace& ws, TEXTBOX& box, ChangeReport& report) = 0;
  // "POPUP": New, Copy or Link; true once `apply` accepted a choice.
  virtual bool askPopup(Workspace& ws, const PopupChoiceApply& apply) = 0;
};

// The real dialogs, owned by the main window.
class QtPageDialogs : public PageDialogs {
 public:
  void setOwner(QWidget* owner) { owner_ = owner; }

  bool askPageLevel(int level, const Accept& store) override;
  std::optional<std::string> askHelpText(const std::string& text, int width, int height) override;
  std::optional<std::string> choosePageFile() override;
  std::optional<std::string> chooseTargetDirectory() override;
  void showPopupView(Workspace& ws) override;
  bool askDeletePopup(Workspace& ws, TEXTBOX& box, ChangeReport& report) override;
  bool askPopup(Workspace& ws, const PopupChoiceApply& apply) override;

 private:
  bool confirmDeletePopup() const;

  QPointer<QWidget> owner_;
};

}  // namespace lp::ui
