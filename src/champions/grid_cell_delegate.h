// Draws a grid cell's text the way a plain string grid does: two pixels in from the cell's top
// left, cut off at the cell's edge rather than elided, so that narrow cells such as the row
// numbers still show their text.
#pragma once

#include <QStyledItemDelegate>

namespace morvane {

class GridCellDelegate : public QStyledItemDelegate {
 public:
  // Pixels between the cell's top left and its text.
  static constexpr int kTextInset = 2;

  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace morvane
