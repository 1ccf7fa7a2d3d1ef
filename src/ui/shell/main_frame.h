#pragma once
#include <QWidget>

#include "ui/shell/index_list.h"
#include "ui/shell/list_header.h"
#include "ui/shell/status_fields.h"
#include "ui/shell/tool_bar.h"

namespace lp::ui {

// The client area every screen shares: the tool bar on top, the list header
// 38 pixels down and 10 in, the list below it, the status bar along the
// bottom, all sized from the title-height unit. An editor screen takes the
// place of header and list.
class MainFrame : public QWidget {
  Q_OBJECT

 public:
  MainFrame(int titleUnit, QWidget* parent = nullptr);

  ToolBar* toolBar() const { return toolBar_; }
  ListHeader* listHeader() const { return header_; }
  IndexList* list() const { return list_; }
  StatusFields* status() const { return status_; }

  // Shows `editor` in place of the list, or the list again with nullptr.
  void setEditor(QWidget* editor);
  QWidget* editor() const { return editor_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int unit_;
  ToolBar* toolBar_;
  ListHeader* header_;
  IndexList* list_;
  StatusFields* status_;
  QWidget* editor_ = nullptr;

  void place();
};

}  // namespace lp::ui
