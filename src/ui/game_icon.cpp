#include "game_icon.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "icon_sizes.h"

namespace morvane {

void InstallGameIcon(QWidget* window) {
  QIcon icon(":/icon.png");
  for (int size : kIconSizes)
    icon.addFile(QString(":/icons/morvane-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
  if (window) window->setWindowIcon(icon);
}

}  // namespace morvane
