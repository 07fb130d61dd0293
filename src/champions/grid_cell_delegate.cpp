/*
 * Paints a cell in two passes: the style draws the item with its text emptied, then the text is
 * drawn on top by hand.
 */
#include "grid_cell_delegate.h"

#include <QApplication>
#include <QPainter>

namespace morvane {

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString text = cell.text;
  // Emptied only after the copy above, or the style would draw the text a second time.
  cell.text.clear();
  // The cell never shows a focus frame: whole rows are selected, not single cells.
  cell.state &= ~QStyle::State_HasFocus;
  const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

  // Keeps the clip, font and pen set here from reaching whatever the painter draws next.
  painter->save();
  painter->setClipRect(cell.rect);
  painter->setFont(cell.font);
  const bool selected = cell.state & QStyle::State_Selected;
  painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(cell.rect.adjusted(kTextInset, kTextInset, 0, 0),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  painter->restore();
}

}  // namespace morvane
