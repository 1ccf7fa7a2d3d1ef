/*
 * Searches the catalogue while the user types and hands back one row. Each text change runs
 * search, which replaces rows_ and the visible list together; accept turns the highlighted list
 * position back into a row and stores it as chosen_. The event filter lets the arrow keys move the
 * highlight while the focus stays in the field. The rows are borrowed pointers, so what they point
 * to must outlive the use of chosen().
 */
#include "ui/cdb/label_find_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "frdb/cdb_catalog.h"
#include "frdb/entry_texts.h"
#include "page/panel_search.h"
#include "page/workspace.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

// Upper limit passed to each search, which bounds the list items rebuilt at every keystroke.
constexpr std::size_t kShownHits = 200;

// Builds the visible line of a hit. Title "Pump", name "P1", label "XP1" and path "Fuel" give
// "Pump  (P1, XP1)  in Fuel"; a node without a ValinpBody, or with an empty label, gives "Pump
// (P1)  in Fuel".
QString hit_text(const SearchRow& row) {
  const CatalogEntry& node = *row.node;
  QString label;
  if (const ValinpBody* body = body_of<ValinpBody>(node)) label = to_qstring(body->LABEL.view());
  QString text =
      to_qstring(entry_title(node)) + QStringLiteral("  (") + to_qstring(node.name.view());
  if (!label.isEmpty()) text += QStringLiteral(", ") + label;
  return text + QStringLiteral(")  in ") + to_qstring(row.path);
}

}  // namespace

LabelFindDialog::LabelFindDialog(Workspace& ws, QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      field_(new QLineEdit(this)),
      list_(new QListWidget(this)),
      count_(new QLabel(this)) {
  setObjectName(QStringLiteral("FINDLABEL"));
  setWindowTitle(QStringLiteral("Find label"));
  field_->setObjectName(QStringLiteral("edit3001"));
  list_->setObjectName(QStringLiteral("list3002"));
  count_->setObjectName(QStringLiteral("label3003"));
  auto* prompt = new QLabel(QStringLiteral("CDB &label, name or title:"), this);
  prompt->setBuddy(field_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Open"));
  connect(buttons, &QDialogButtonBox::accepted, this, &LabelFindDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &LabelFindDialog::reject);
  connect(field_, &QLineEdit::textChanged, this, &LabelFindDialog::search);
  connect(list_, &QListWidget::itemActivated, this, &LabelFindDialog::accept);
  field_->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(field_);
  layout->addWidget(list_, 1);
  layout->addWidget(count_);
  layout->addWidget(buttons);
  resize(560, 420);
  label_search(ws_);
}

void LabelFindDialog::search(const QString& text) {
  SearchResult result = label_search(ws_).find(to_bytes(text), kShownHits);
  rows_ = result.hits;
  list_->clear();
  // List items are added in the order of rows_, and accept relies on it to find the row by its
  // position.
  for (const SearchRow* row : rows_) list_->addItem(hit_text(*row));
  // The first hit is highlighted at once, so Open works without a further choice.
  if (!rows_.empty()) list_->setCurrentRow(0);
  QString count = QStringLiteral("%1 hits").arg(rows_.size());
  // With more matches than the limit the number is that of the rows shown, as in "First 200 hits",
  // not the total.
  if (result.more) count = QStringLiteral("First %1 hits: type more to narrow").arg(rows_.size());
  count_->setText(text.isEmpty() ? QString() : count);
}

// Up and Down in the field move through the hits, so that typing and
// choosing need no mouse and no Tab.
bool LabelFindDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
      int step = key->key() == Qt::Key_Down ? 1 : -1;
      list_->setCurrentRow(std::clamp(list_->currentRow() + step, 0, list_->count() - 1));
      // True consumes the key, so the line edit does not handle it too; other keys go on to it as
      // usual.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void LabelFindDialog::accept() {
  int row = list_->currentRow();
  // With no hit highlighted the dialog stays open and chosen_ is left as it was.
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
  chosen_ = rows_[static_cast<std::size_t>(row)];
  QDialog::accept();
}

}  // namespace lp::ui
