/*
 * Shows and edits one step through a session object that holds the state of the dialog. Handlers
 * do not edit widgets directly: they change the session through the step edit functions, and
 * showSession or showPhase then writes it back to the widgets. Those writes are made with signals
 * blocked where a signal would otherwise run a handler again. Panels are reached through
 * context_.panels, which may be null. done closes the panels, then the step, and leaves the dialog
 * open if the step refuses to close.
 */
#include "ui/cdb/step_edit_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>

#include "flows/step_edit_lists.h"
#include "flows/step_edit_phase.h"
#include "page/workspace.h"
#include "shell/command_numbers.h"
#include "ui/cdb/cdb_label_dialog.h"
#include "ui/cdb/cdb_label_varmalf_dialog.h"
#include "ui/cdb/step_edit_panel_opener.h"
#include "ui/cdb/step_edit_selection_list.h"
#include "ui/cdb/value_dialog.h"
#include "ui/cdb/value_widgets.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

// Clearing and refilling a list changes its current row. The blocker keeps that from reaching
// highlight_row, which would overwrite the session's row and call showSession again. A negative
// row leaves nothing selected.
void showRows(QListWidget* list, const std::vector<std::string>& rows, int highlighted) {
  QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& row : rows) list->addItem(to_qstring(row));
  list->setCurrentRow(highlighted);
  if (highlighted < 0) list->clearSelection();
}

}  // namespace

// The session is opened and most widgets are made in the initializer list; the build functions
// only place and connect them. phaseBox_ and autoBox_ stay null until buildPhase and buildLists
// have run.
StepEditDialog::StepEditDialog(Workspace& ws, StepEditContext& context, QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      context_(context),
      session_(open_step_edit(ws)),
      number_(named<QLabel>(this, "label1110")),
      text_(named<QPlainTextEdit>(this, "edit1108")),
      autoText_(named<QPlainTextEdit>(this, "edit1012")),
      lock_(named<QCheckBox>(this, "check1013", "&Lock")),
      phase_(named<QPushButton>(this, "button1107", "Climb")),
      phaseMenu_(new QMenu(this)),
      time_(named<QLineEdit>(this, "edit1104")),
      altitude_(named<QLineEdit>(this, "edit1106")),
      phaseBox_(nullptr),
      selectionButton_(named<QPushButton>(this, "button1002", "Parameter &Selection...")),
      selections_(new StepEditSelectionList(this)),
      criteriaButton_(named<QPushButton>(this, "button1005", "Criteri&a...")),
      criteria_(named<QListWidget>(this, "list1004")),
      criteriaAnd_(named<QRadioButton>(this, "radio1021", "AND")),
      criteriaOr_(named<QRadioButton>(this, "radio1022", "OR")),
      autoButton_(named<QPushButton>(this, "button1031", "A&uto Sequence...")),
      autoList_(named<QListWidget>(this, "list1032")),
      autoAnd_(named<QRadioButton>(this, "radio1047", "AND")),
      autoOr_(named<QRadioButton>(this, "radio1048", "OR")),
      autoBox_(nullptr),
      previous_(named<QPushButton>(this, "button1034", "&Previous")),
      setNumber_(named<QLabel>(this, "label1030")),
      next_(named<QPushButton>(this, "button1033", "&Next")),
      panelMenu_(new QMenu(this)) {
  setObjectName("DETAIL");
  setModal(false);
  auto* close = named<QPushButton>(this, "button1006", "Close");
  // Buttons in a dialog are auto-default in Qt, so Enter in the time or altitude field could press
  // one. The other buttons are switched off in the same way.
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  previous_->setAutoDefault(false);
  next_->setAutoDefault(false);
  // Beyond the template: a search of the whole catalogue, whose hit opens
  // the panel that holds it (also Ctrl+F).
  auto* find = named<QPushButton>(this, "button1041", "&Find label...");
  find->setAutoDefault(false);
  // The pointer is tested at each use and not here, so the panels may be supplied after the dialog
  // is built.
  auto findLabel = [this] {
    if (context_.panels) context_.panels->findLabel(this);
  };
  connect(find, &QPushButton::clicked, this, findLabel);
  connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, findLabel);
  auto* sets = new QHBoxLayout;
  sets->addWidget(previous_);
  sets->addWidget(setNumber_);
  sets->addWidget(next_);
  sets->addStretch();
  sets->addWidget(find);
  sets->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildText());
  layout->addWidget(buildPhase());
  layout->addWidget(buildLists());
  layout->addLayout(sets);
  connect(previous_, &QPushButton::clicked, this, [this] {
    move_step_set(ws_, session_, -1);
    showSession();
  });
  connect(next_, &QPushButton::clicked, this, [this] {
    move_step_set(ws_, session_, 1);
    showSession();
  });
  // The frame menu is built once and kept in the context, so another dialog given the same context
  // reuses it.
  if (!context_.frames) context_.frames = panel_frame_menu(ws_);
  for (const PanelFrameEntry& entry : *context_.frames) {
    int panel = entry.panel;
    panelMenu_->addAction(to_qstring(entry.text), this, [this, panel] {
      if (context_.panels) context_.panels->openSelectionPanel(panel);
    });
  }
  // Must follow the three build calls, because it shows or hides boxes that they create.
  showSession();
  text_->setFocus();
}

QWidget* StepEditDialog::buildText() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  // The filter sees key presses before the editor does, which lets typeInText refuse a character
  // or select the one to be replaced.
  text_->installEventFilter(this);
  text_->setTabChangesFocus(true);
  autoText_->setReadOnly(true);
  autoText_->setTabChangesFocus(true);
  auto* textLabel = new QLabel(QStringLiteral("Step &text:"), box);
  textLabel->setBuddy(text_);
  grid->addWidget(number_, 0, 0);
  grid->addWidget(textLabel, 0, 1);
  grid->addWidget(text_, 1, 0, 1, 2);
  grid->addWidget(autoText_, 1, 2);
  // The editor separates lines with LF alone, while the session gets CR LF: "A", LF, "B" is passed
  // on as four bytes. showSession removes the CR again on the way back.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    std::string text = to_bytes(text_->toPlainText());
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    set_step_text(session_, crlf);
  });
  return box;
}

// Everything about phase, time and altitude sits in one box, so showPhase can hide it as a whole
// for a step without profile controls.
QWidget* StepEditDialog::buildPhase() {
  phaseBox_ = new QWidget(this);
  auto* row = new QHBoxLayout(phaseBox_);
  row->setContentsMargins(0, 0, 0, 0);
  auto* phaseLabel = named<QLabel>(phaseBox_, "label2010", "Phase:");
  auto* timeLabel = named<QLabel>(phaseBox_, "label2012", "Ti&me:");
  auto* altitudeLabel = named<QLabel>(phaseBox_, "label2011", "Altit&ude:");
  auto* position = named<QLabel>(phaseBox_, "label1014", "position");
  timeLabel->setBuddy(time_);
  altitudeLabel->setBuddy(altitude_);
  phase_->setAutoDefault(false);
  phase_->setMenu(phaseMenu_);
  for (QWidget* w : std::initializer_list<QWidget*>{position, phaseLabel, phase_, timeLabel, time_,
                                                    altitudeLabel, altitude_, lock_}) {
    row->addWidget(w);
  }
  // textEdited comes from typing only, so the setText calls in showPhase do not start this handler
  // again.
  connect(time_, &QLineEdit::textEdited, this, [this](const QString& text) {
    type_step_time(ws_, session_, to_bytes(text));
    showPhase();
  });
  connect(altitude_, &QLineEdit::textEdited, this, [this](const QString& text) {
    type_step_altitude(ws_, session_, to_bytes(text));
    showPhase();
  });
  // toggled is also emitted by setChecked, which is why showPhase blocks lock_ while it sets the
  // tick.
  connect(lock_, &QCheckBox::toggled, this, [this](bool on) { session_.lock = on; });
  for (const PhaseChoice& choice : phase_menu(ws_)) {
    std::int16_t code = choice.code;
    phaseMenu_->addAction(to_qstring(choice.name), this, [this, code] {
      choose_step_phase(ws_, session_, code);
      showPhase();
    });
  }
  return phaseBox_;
}

// Stacks a button, its list and an optional AND/OR pair; a null andRadio means no pair. The layout
// moves the widgets into the new box, so each pair has its own parent and excludes only within
// itself. In one shared parent, the four radios would allow a single tick between them.
QWidget* StepEditDialog::buildList(QPushButton* button, QListWidget* list, QRadioButton* andRadio,
                                   QRadioButton* orRadio) {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  button->setAutoDefault(false);
  column->addWidget(button);
  column->addWidget(list);
  if (andRadio) {
    auto* radios = new QHBoxLayout;
    radios->addWidget(andRadio);
    radios->addWidget(orRadio);
    column->addLayout(radios);
  }
  return box;
}

QWidget* StepEditDialog::buildLists() {
  auto* box = new QWidget(this);
  auto* lists = new QHBoxLayout(box);
  lists->setContentsMargins(0, 0, 0, 0);
  // The stretch factors 2, 1 and 1 give the selection list about half the width while all three
  // are shown.
  lists->addWidget(buildList(selectionButton_, selections_, nullptr, nullptr), 2);
  lists->addWidget(buildList(criteriaButton_, criteria_, criteriaAnd_, criteriaOr_), 1);
  autoBox_ = buildList(autoButton_, autoList_, autoAnd_, autoOr_);
  lists->addWidget(autoBox_, 1);
  connectList(selections_, list_kind::kSelection);
  connectList(criteria_, list_kind::kCriterion);
  connectList(autoList_, list_kind::kAutoSequence);
  connect(selections_, &StepEditSelectionList::toggleRequested, this, [this](int row) {
    toggle_show_on_page(ws_, session_, row);
    showSession();
  });
  connect(selectionButton_, &QPushButton::clicked, this, &StepEditDialog::openPanelMenu);
  // The session is told which list the panel works on before the panel opens. Without
  // context_.panels, only that first part happens.
  connect(criteriaButton_, &QPushButton::clicked, this, [this] {
    start_panel(ws_, session_, list_kind::kCriterion);
    showSession();
    if (context_.panels) context_.panels->openCriteriaPanel(QStringLiteral("Criteria"));
  });
  connect(autoButton_, &QPushButton::clicked, this, [this] {
    start_panel(ws_, session_, list_kind::kAutoSequence);
    showSession();
    if (context_.panels) context_.panels->openAutoSequencePanel(QStringLiteral("Auto sequence"));
  });
  // Here 1 is AND and 2 is OR, as in the test in showSession. clicked is not emitted by
  // setChecked, so ticking a radio from the session does not set the operator again.
  auto op = [this](QRadioButton* radio, std::uint8_t list, std::uint8_t value) {
    connect(radio, &QRadioButton::clicked, this,
            [this, list, value] { set_step_operator(ws_, session_, list, value); });
  };
  op(criteriaAnd_, list_kind::kCriterion, 1);
  op(criteriaOr_, list_kind::kCriterion, 2);
  op(autoAnd_, list_kind::kAutoSequence, 1);
  op(autoOr_, list_kind::kAutoSequence, 2);
  return box;
}

// A new current row is stored in the session and then everything is redrawn; the redraw blocks the
// lists' signals, so it does not recurse. Double-clicking goes through modifyItem, which asks the
// session for its target and not the clicked item.
void StepEditDialog::connectList(QListWidget* list, std::uint8_t kind) {
  list->setUniformItemSizes(true);
  connect(list, &QListWidget::currentRowChanged, this, [this, kind](int row) {
    highlight_row(session_, kind, row);
    showSession();
  });
  connect(list, &QListWidget::itemDoubleClicked, this, [this] { modifyItem(); });
}

// Writes the whole session to the widgets. It runs after nearly every action, so it must neither
// emit changes of its own nor disturb text being typed.
void StepEditDialog::showSession() {
  setWindowTitle(to_qstring(session_.caption));
  number_->setText(to_qstring(session_.number_text));
  number_->setVisible(!session_.number_text.empty());
  // Filled only while the editor is empty: setPlainText puts the caret at the start and drops the
  // undo history, which would hurt if each redraw did it.
  if (text_->toPlainText().isEmpty() && !session_.text.empty()) {
    // Keeps textChanged from sending the text just loaded straight back to the session.
    QSignalBlocker quiet(text_);
    std::string lf;
    for (char c : session_.text) {
      if (c != '\r') lf += c;
    }
    text_->setPlainText(to_qstring(lf));
  }
  autoText_->setPlainText(to_qstring(session_.auto_text));
  autoBox_->setVisible(session_.auto_controls);
  previous_->setEnabled(session_.set_buttons);
  next_->setEnabled(session_.set_buttons);
  setNumber_->setText(QString::number(session_.set_number));
  {
    QSignalBlocker quiet(selections_);
    selections_->showRows(selection_rows(ws_));
    selections_->setCurrentRow(session_.lists[list_kind::kSelection].highlighted);
  }
  showRows(criteria_, step_list_rows(ws_, list_kind::kCriterion),
           session_.lists[list_kind::kCriterion].highlighted);
  showRows(autoList_, step_list_rows(ws_, list_kind::kAutoSequence),
           session_.lists[list_kind::kAutoSequence].highlighted);
  (session_.criteria_operator == 2 ? criteriaOr_ : criteriaAnd_)->setChecked(true);
  (session_.auto_operator == 2 ? autoOr_ : autoAnd_)->setChecked(true);
  showPhase();
}

// Does the phase part of showSession, and runs alone after typing in the time or altitude field,
// so the lists are not rebuilt at each key.
void StepEditDialog::showPhase() {
  phaseBox_->setVisible(session_.profile_controls);
  if (!session_.profile_controls) return;
  phase_->setText(to_qstring(phase_name(session_.phase)));
  // setText moves the cursor to the end. Skipping it when the text is unchanged lets the user go
  // on typing in the middle of the field.
  if (time_->text() != to_qstring(session_.time_text))
    time_->setText(to_qstring(session_.time_text));
  if (altitude_->text() != to_qstring(session_.altitude_text)) {
    altitude_->setText(to_qstring(session_.altitude_text));
  }
  time_->setEnabled(session_.time_fields_enabled);
  altitude_->setEnabled(session_.time_fields_enabled);
  QSignalBlocker quiet(lock_);
  lock_->setChecked(session_.lock);
}

// Rereads the lists and clears panel_in_use before the redraw.
void StepEditDialog::reloadLists() {
  reload_step_lists(ws_, session_);
  session_.panel_in_use = 0;
  showSession();
}

// Takes an operator chosen outside the dialog; the redraw then ticks the matching radio.
void StepEditDialog::setListOperator(std::uint8_t list, std::uint8_t op) {
  set_step_operator(ws_, session_, list, op);
  showSession();
}

void StepEditDialog::openPanelMenu() {
  start_panel(ws_, session_, list_kind::kSelection);
  showSession();
  // popup returns at once, and the chosen action opens the panel later. The menu hangs from the
  // button's lower left corner.
  panelMenu_->popup(selectionButton_->mapToGlobal(QPoint(0, selectionButton_->height())));
}

// Common end of the value dialogs: an accepted item is applied to the step and everything is
// redrawn. A cancelled dialog never gets here.
void StepEditDialog::applyDialogItem(ActionCode action, ObjectKind object, SELECTION& item) {
  apply_step_item(ws_, session_, action, object, item);
  showSession();
}

// Adds an item: the null argument means there is no existing one, and the dialog's form names the
// action to apply.
void StepEditDialog::openCdbLabel(std::uint8_t list) {
  CdbLabelDialog dialog(ws_, list, nullptr, this);
  if (dialog.exec() != QDialog::Accepted) return;
  applyDialogItem(dialog.form().action, object_of_list(list), dialog.item());
}

// With an existing item the dialog starts from it; with null it makes a new one. The action comes
// from the form in both cases.
void StepEditDialog::openVarMalf(const SELECTION* existing) {
  VarMalfDialog dialog(ws_, existing, this);
  if (dialog.exec() != QDialog::Accepted) return;
  applyDialogItem(dialog.form().action, object_kind::kSelection, dialog.item());
}

// Edits the item the session points at, in the dialog that suits it; when modify_target finds
// none, nothing opens. The CDB and value dialogs always apply kModify, while VARMALF leaves the
// action to its form.
void StepEditDialog::modifyItem() {
  StepItemTarget target;
  if (!modify_target(ws_, session_, target)) return;
  std::vector<SELECTION*> items = step_list_items(ws_, target.list);
  // Refers to the item itself and not to the vector of pointers, and the dialogs below are given
  // that same item.
  const SELECTION& item = *items[static_cast<std::size_t>(target.index)];
  if (target.dialog == lp::ValueDialog::VARMALF) {
    openVarMalf(&item);
    return;
  }
  if (target.dialog == lp::ValueDialog::CDB) {
    CdbLabelDialog dialog(ws_, target.list, &item, this);
    if (dialog.exec() != QDialog::Accepted) return;
    applyDialogItem(action::kModify, object_of_list(target.list), dialog.item());
    return;
  }
  ValueDialog dialog(ws_, target.dialog, item, this);
  if (dialog.exec() != QDialog::Accepted) return;
  applyDialogItem(action::kModify, object_of_list(target.list), dialog.item());
}

// Cases that return either do nothing or redraw through applyDialogItem. The delete and clipboard
// cases break, to share the redraw at the end; an unknown id is ignored without one.
void StepEditDialog::command(int id) {
  switch (id) {
    case command::kSelection:
      openCdbLabel(list_kind::kSelection);
      return;
    case command::kCriterion:
    case command::kAutoSequence:
      // Only the criterion and auto sequence commands need this permission; the selection command
      // opens its dialog directly.
      if (!cdb_label_may_open(ws_, id)) return;
      openCdbLabel(id == command::kCriterion ? list_kind::kCriterion : list_kind::kAutoSequence);
      return;
    case command::kVarMalf:
      openVarMalf(nullptr);
      return;
    case command::kOpen:
      modifyItem();
      return;
    case command::kDelete:
      delete_step_item(ws_, session_);
      break;
    case command::kCut:
      cut_step_item(ws_, session_);
      break;
    case command::kCopy:
      copy_step_item(ws_, session_);
      break;
    case command::kPaste:
      paste_step_item(ws_, session_);
      break;
    default:
      return;
  }
  showSession();
}

StepEditMenu StepEditDialog::editMenu() const {
  return step_edit_menu(ws_, session_);
}

// Every way of closing passes here, since QDialog's accept and reject call done. Without a step in
// the session there is nothing to close, and closed is not emitted.
void StepEditDialog::done(int result) {
  if (!session_.step) {
    QDialog::done(result);
    return;
  }
  // The panels commit their pending edits while the step is still open.
  if (context_.panels) context_.panels->closePanels();
  // Cleared at each attempt, so a refused close leaves nothing behind in the next report.
  report_ = ChangeReport{};
  // On refusal the dialog stays open with its session, but its panels have already been closed.
  if (close_step_edit(ws_, session_, report_) != kOk) return;
  QDialog::done(result);
  Q_EMIT closed(report_);
}

// Returning true swallows the key; false lets the editor insert it as usual.
bool StepEditDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    return typeInText(static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

// Reserved characters are refused without a word; in typeover mode a
// character other than Enter, Backspace and "." replaces the next one,
// except at a line end.
bool StepEditDialog::typeInText(QKeyEvent* key) {
  QString typed = key->text();
  // Enter, Backspace, Tab and control combinations give no single printable character and go to
  // the editor untouched.
  if (typed.size() != 1 || !typed[0].isPrint()) return false;
  // A character outside Latin-1 becomes 0 here, and step_text_accepts decides on that value.
  char c = static_cast<char>(typed[0].toLatin1());
  if (!step_text_accepts(ws_, c)) return true;
  if (!typeover(ws_) || c == '.') return false;
  QTextCursor cursor = text_->textCursor();
  if (!cursor.hasSelection() && !cursor.atBlockEnd()) {
    // Selecting the next character makes the coming insertion replace it: in "ABC" with the caret
    // after A, typing X gives "AXC". At a line end the selection would take the line break and
    // join the lines; an existing selection is replaced by typing anyway.
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
  }
  return false;
}

}  // namespace lp::ui
