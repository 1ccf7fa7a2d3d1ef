/*
 * Builds the dialog for a new title and checks the answer when OK is pressed. The options decide
 * whether the type group is visible and whether a profile can be picked; accept() then closes the
 * dialog or keeps it open.
 */
#include "ui/shell/create_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp::ui {
CreateDialog::CreateDialog(UiPort& ui, Options options, QWidget* parent)
    : QDialog(parent),
      ui_(ui),
      options_(std::move(options)),
      title_(new QLineEdit(this)),
      type_(new QGroupBox(QStringLiteral("Type"), this)),
      text_(new QRadioButton(QStringLiteral("&Text"), type_)),
      profile_(new QRadioButton(QStringLiteral("&Profile"), type_)) {
  setObjectName("create");
  setWindowTitle(QStringLiteral("Create LP"));
  title_->setObjectName("edit1008");
  title_->setMaxLength(options_.titleLimit);
  auto* label = new QLabel(QStringLiteral("Enter Title :"), this);
  label->setBuddy(title_);
  text_->setObjectName("radio701");
  profile_->setObjectName("radio218");
  auto* typeLayout = new QHBoxLayout(type_);
  typeLayout->addWidget(text_);
  typeLayout->addWidget(profile_);
  bool profileOffered = static_cast<bool>(options_.confirmProfile);
  // Without a confirmProfile callback the button stays disabled and Text is preselected, so
  // accept() does not reach an empty function.
  profile_->setEnabled(profileOffered);
  (profileOffered ? profile_ : text_)->setChecked(true);
  type_->setVisible(options_.showType);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CreateDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CreateDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(title_);
  layout->addWidget(type_);
  layout->addWidget(buttons);
  setMinimumWidth(360);
}

void CreateDialog::accept() {
  if (title_->text().isEmpty()) {
    show_error(ui_, msg::kEmptyTitle);
    title_->setFocus();
    return;
  }
  // Cleared on each attempt, so that a declined grid dialog leaves no earlier choice behind.
  profileChosen_ = false;
  // The showType test matters: with the group hidden, Profile can still be the checked button by
  // default, and the result must then be a text type.
  if (options_.showType && profile_->isChecked()) {
    if (!options_.confirmProfile()) return;
    profileChosen_ = true;
  }
  QDialog::accept();
}

}  // namespace lp::ui
