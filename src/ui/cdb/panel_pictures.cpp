/*
 * Turns a row's picture code into its icon resource and its space on screen: 48 by 20 for the
 * three BOOL_ pictures, 20 by 20 for the rest.
 */
#include "ui/cdb/panel_pictures.h"

#include <QString>

namespace lp::ui {

QIcon panel_picture(RowPicture picture) {
  // PRED_NONE keeps this starting name, and so would a value outside the enum.
  const char* name = "pred_none";
  switch (picture) {
    case RowPicture::BOOL_NONE:
      name = "bool_none";
      break;
    case RowPicture::BOOL_OFF:
      name = "bool_off";
      break;
    case RowPicture::BOOL_ON:
      name = "bool_on";
      break;
    case RowPicture::PRED_SET:
      name = "pred_set";
      break;
    case RowPicture::PRED_NONE:
      break;
  }
  return QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
}

QSize panel_picture_size(RowPicture picture) {
  bool boolean = picture == RowPicture::BOOL_NONE || picture == RowPicture::BOOL_OFF ||
                 picture == RowPicture::BOOL_ON;
  return boolean ? QSize(48, 20) : QSize(20, 20);
}

}  // namespace lp::ui
