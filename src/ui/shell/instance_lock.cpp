/*
 * Keeps a second editor from starting for the same user by means of a lock file named after the
 * user id.
 */
#include "ui/shell/instance_lock.h"

#include <QDir>
#include <QMessageBox>

#include "platform/user_id.h"
#include "ui/shell/qt_ui_port.h"

namespace lp::ui {

InstanceLock::InstanceLock(const QString& path) : lock_(std::make_unique<QLockFile>(path)) {
  // Zero turns off expiry by age, so an editor left open for hours keeps its lock.
  lock_->setStaleLockTime(0);
}

bool InstanceLock::acquire() {
  // A zero timeout makes the attempt return at once instead of waiting.
  return lock_->tryLock(0);
}

QString InstanceLock::defaultPath() {
  QString user = QString::fromStdString(current_user_id());
  return QDir(QDir::tempPath()).filePath(QStringLiteral("lpedit-%1.lock").arg(user));
}

void showAlreadyRunningBox() {
  QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromLatin1(kAlreadyRunningText),
                  QMessageBox::Ok);
  box.setObjectName("AlreadyRunningBox");
  execWithFocusRestored(box);
}

}  // namespace lp::ui
