/*
 * Does the arithmetic for opening a dialog centred: an area 800 wide at x 100 and a dialog 300
 * wide give x 350.
 */
#include "dialog_placement.h"

#include <QWidget>

namespace morvane {

QPoint CentredOver(const QRect& area, QSize size) {
  return {area.x() + (area.width() - size.width()) / 2,
          area.y() + (area.height() - size.height()) / 2};
}

QSize OuterSize(const QWidget& dialog, const QWidget* framed) {
  if (!framed || !framed->isWindow()) return dialog.size();
  return dialog.size() + (framed->frameGeometry().size() - framed->size());
}

}  // namespace morvane
