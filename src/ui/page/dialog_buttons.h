#pragma once
#include <QDialog>
#include <QHBoxLayout>
#include <QString>

class QPushButton;

namespace lp::ui {

// The OK (1012, the default button) and cancel (1011) row of the page
// window's dialogs, wired to accept and reject.
QHBoxLayout* ok_cancel_row(QDialog* dialog, const QString& ok, const QString& cancel);

// A push button named as tests find it ("button1012").
QPushButton* named_button(QWidget* parent, const char* name, const QString& text);

}  // namespace lp::ui
