#pragma once
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "lpdb/lpdb_records.h"
#include "profile/grid_form.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// "modgrid" (caption "Modify Grid "): the kind, grid lines, axes and titles
// of a scale. OK checks the fields (the first refusal is shown and the
// dialog stays) and leaves the checked, normalised scale in scale().
class ModGridDialog : public QDialog {
  Q_OBJECT

 public:
  struct Options {
    // "&SAVE" is shown when set: after the checks it stores the scale
    // ("savegrid"); true when stored, which also closes this dialog.
    std::function<bool(ProfileScaleRecord&)> save;
  };

  ModGridDialog(Workspace& ws, const ProfileScaleRecord& scale, Options options,
                QWidget* parent = nullptr);

  const ProfileScaleRecord& scale() const { return scale_; }
  GridForm form() const;
  void accept() override;

 private:
  Workspace& ws_;
  ProfileScaleRecord scale_;
  Options options_;
  bool hundredFeet_;
  QButtonGroup* kinds_;
  QRadioButton* gridOn_;
  QRadioButton* gridOff_;
  QGroupBox* altitude_;
  QLineEdit* altitudeTitle_;
  QLineEdit* min_;
  QLineEdit* max_;
  QLineEdit* from_;
  QLineEdit* to_;
  QLabel* fromLabel_;
  QLabel* toLabel_;
  QLineEdit* timeTitle_;
  QLineEdit* hours_;
  QLineEdit* step_;
  QRadioButton* hundred_;
  QRadioButton* thousand_;

  QWidget* kindRow(int kind);
  QWidget* gridGroup(const GridForm& form);
  QWidget* altitudeGroup(const GridForm& form);
  QWidget* timeGroup(const GridForm& form);
  QWidget* feetGroup(const GridForm& form);
  QLayout* buttonRow();
  void showKind(int kind);
  bool checked();
  void save();
};

}  // namespace lp::ui
