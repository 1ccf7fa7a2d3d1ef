/*
 * Lets the user walk through directories and choose where a copy goes. current_ is the shared
 * state: entering a directory changes it and refills the list, and OK resolves the typed name
 * against it. The result is stored as encoded bytes in target_, which choose_copy_target returns
 * once the dialog was accepted.
 */
#include "ui/listings/copy_target_dialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/listings/listing_widgets.h"
#include "ui/page/dialog_buttons.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

QString entry_of(const QString& name) {
  return QLatin1Char('[') + name + QLatin1Char(']');
}

// Undoes entry_of by dropping the first and last character: "[..]" has four, so the two from index
// 1 give "..".
QString name_of(const QString& entry) {
  return entry.mid(1, entry.size() - 2);
}

}  // namespace

CopyTargetDialog::CopyTargetDialog(const QString& start, QWidget* parent)
    : QDialog(parent),
      current_(start),
      name_(named<QLineEdit>(this, "edit1008")),
      list_(named<QListWidget>(this, "list1000")),
      where_(named<QLabel>(this, "static1088")) {
  setObjectName("Open");
  setWindowTitle(QStringLiteral("Copy to Disk"));
  auto* label = buddy_label(this, "Copy to :", name_);
  label->setObjectName("static1009");
  connect(list_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { enterDirectory(name_of(item->text())); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(name_);
  layout->addWidget(where_);
  layout->addWidget(list_);
  layout->addLayout(ok_cancel_row(this, QStringLiteral("OK"), QStringLiteral("Cancel")));
  setMinimumSize(320, 320);
  listDirectories();
}

void CopyTargetDialog::listDirectories() {
  where_->setText(QDir::toNativeSeparators(current_.absolutePath()));
  list_->clear();
  // The root has no parent to go to, so the entry is left out there.
  if (!current_.isRoot()) list_->addItem(entry_of(QStringLiteral("..")));
  const QStringList names =
      current_.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names) list_->addItem(entry_of(name));
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void CopyTargetDialog::enterDirectory(const QString& name) {
  QDir next(current_.absoluteFilePath(name));
  // A directory that has vanished or cannot be read leaves current_ and the list as they were.
  if (!next.exists() || !next.isReadable()) return;
  // The canonical path resolves ".." and symbolic links: from /a/b, the name ".." makes /a/b/..
  // and ends as /a, so the path shown does not grow with each step.
  current_.setPath(next.canonicalPath());
  listDirectories();
}

// A typed target is taken as typed, relative to the directory shown.
void CopyTargetDialog::accept() {
  QString typed = name_->text();
  // filePath leaves an absolute name alone and puts the directory before a relative one: "out"
  // typed in /home becomes /home/out, then /home/out/ below.
  QString chosen = typed.isEmpty() ? current_.absolutePath() : current_.filePath(typed);
  // The root already ends with a slash and must not get a second one.
  if (!chosen.endsWith(QLatin1Char('/'))) chosen += QLatin1Char('/');
  target_ = QFile::encodeName(chosen).toStdString();
  QDialog::accept();
}

std::optional<std::string> choose_copy_target(QWidget* owner) {
  CopyTargetDialog dialog(QDir::currentPath(), owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.target();
}

}  // namespace lp::ui
