#pragma once
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QWidget>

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

}  // namespace lp::ui
