/*
 * Gathers the pictures of all sizes in one QIcon, from which Qt picks by the size asked for, and
 * sets it.
 */
#include "game_icon.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "dense_picture.h"
#include "icon_sizes.h"

namespace morvane {

void InstallGameIcon(QWidget* window) {
  QIcon icon;
  icon.addPixmap(ReadPicture(":/icon.png"));
  for (int size : kIconSizes)
    icon.addPixmap(ReadPicture(QString(":/icons/morvane-%1.png").arg(size)));
  QApplication::setWindowIcon(icon);
  if (window) window->setWindowIcon(icon);
}

}  // namespace morvane
