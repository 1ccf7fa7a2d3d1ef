#include "ui/shell/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function and must stand outside any namespace.
static void initLpeditResources() {
  Q_INIT_RESOURCE(lpedit);
}

namespace lp::ui {

void loadResources() {
  initLpeditResources();
}

}  // namespace lp::ui
