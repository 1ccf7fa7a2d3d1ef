#pragma once
#include <QIcon>
#include <QSize>

#include "page/panel_rows.h"

namespace lp::ui {

// The pictures of the panel rows (with their 2x forms) and their size at 1x.
QIcon panel_picture(RowPicture picture);
QSize panel_picture_size(RowPicture picture);

}  // namespace lp::ui
