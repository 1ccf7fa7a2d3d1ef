/*
 * Builds a small about box and runs it modally, centred on its parent when there is one.
 */
#include "ui/shell/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("logodlg");
  setWindowTitle(QStringLiteral("About"));
  auto* logo = new QLabel(this);
  logo->setObjectName("zemlogo");
  logo->setPixmap(QPixmap(QStringLiteral(":/icons/zemlogo.png")));
  logo->setAlignment(Qt::AlignCenter);
  auto* version = new QLabel(QStringLiteral("Version 4.1 - May 27, 2005"), this);
  version->setAlignment(Qt::AlignCenter);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("button1012");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(logo);
  layout->addWidget(version);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // Holds the dialog at the layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void showAboutBox(QWidget* parent) {
  AboutBox box(parent);
  // The size must be settled before the move, because the centring uses box.rect(), and a dialog
  // not yet shown has not been sized to its contents.
  box.adjustSize();
  if (parent) box.move(parent->geometry().center() - box.rect().center());
  box.exec();
}

}  // namespace lp::ui
