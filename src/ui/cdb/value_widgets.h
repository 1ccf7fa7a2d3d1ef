#pragma once
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

// Small helpers the CDB label and value dialogs share to make their named
// controls.
namespace lp::ui {

// kind + id, the name tests find a control by ("edit1008").
inline QString control_name(const char* kind, int id) {
  return QString::fromLatin1(kind) + QString::number(id);
}

template <class Widget>
Widget* named(QWidget* parent, const QString& name) {
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  return widget;
}

// A named control with its text.
template <class Widget>
Widget* named(QWidget* parent, const QString& name, const char* text) {
  auto* widget = new Widget(QString::fromLatin1(text), parent);
  widget->setObjectName(name);
  return widget;
}

// "&OK" (1012, the default button: Enter) and "&Cancel" (1011: Esc too).
QHBoxLayout* ok_cancel_row(QDialog* dialog);

// The relation buttons ">" 1019, "=" 1020, "<" 1018 and "!=" 1021, each
// beside its radio (2010, 2012, 2011, 2013); a button or a radio reports
// its relation ('>', '=', '<', '#').
class RelationRow {
 public:
  RelationRow(QDialog* dialog, std::function<void(char)> chosen);

  QHBoxLayout* layout() const { return layout_; }
  // Shown or hidden ("!=" only with not_equal); the radio of `relation` on.
  void show(bool shown, bool not_equal, char relation);
  void check(char relation);

 private:
  QHBoxLayout* layout_;
  QButtonGroup* group_;
  std::array<QPushButton*, 4> buttons_{};
  std::array<QRadioButton*, 4> radios_{};
};

}  // namespace lp::ui
