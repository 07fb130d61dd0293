/*
 * Gives Qt an interface for the board and one for each cell asked about. The ways from the board
 * to a cell lead through child(), which makes the cell's interface once and finds it again by its
 * id. The cells copy nothing of the game: they read it from the board at each question, and answer
 * with empty values once the board is gone.
 */
#include "board_accessible.h"

#include <QWindow>

#include "board_geometry.h"
#include "board_texts.h"
#include "board_view.h"
#include "screen_pixels.h"

namespace morvane {

namespace {

// The meta-object supplies the name to compare, with its namespace. A null answer lets Qt try its
// other factories.
QAccessibleInterface* MakeBoardInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(BoardView::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new BoardAccessible(static_cast<BoardView*>(object));
  return nullptr;
}

QRect CellOnScreen(const BoardView& board, int cell) {
  const QRect square = board.CellPlace(cell);
  // Only the corner needs mapping, as the move to global coordinates keeps the size; the change to
  // the screen's pixels then takes the whole rectangle.
  return ToScreenPixels(board, QRect(board.mapToGlobal(square.topLeft()), square.size()));
}

}  // namespace

void InstallBoardAccessibility() {
  QAccessible::installFactory(MakeBoardInterface);
}

BoardAccessible::BoardAccessible(BoardView* board)
    : QAccessibleWidget(board, QAccessible::Grouping) {}

BoardAccessible::~BoardAccessible() {
  // Qt's registry holds the cell interfaces, so they are deleted through their ids. An id of zero
  // is a cell that was never asked for.
  for (QAccessible::Id id : cellIds_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

BoardView* BoardAccessible::Board() const {
  return static_cast<BoardView*>(widget());
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  if (index < 0 || index >= kCells) return nullptr;
  if (!cellIds_[index])
    cellIds_[index] =
        QAccessible::registerAccessibleInterface(new BoardCellAccessible(Board(), index));
  return QAccessible::accessibleInterface(cellIds_[index]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Looks only among the cells already made, so a search creates none; an interface that did not
  // come from child() gives -1.
  for (int cell = 0; cell < kCells; ++cell)
    if (cellIds_[cell] && QAccessible::accessibleInterface(cellIds_[cell]) == child) return cell;
  return -1;
}

QRect BoardAccessible::rect() const {
  return ToScreenPixels(*Board(), QAccessibleWidget::rect());
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  // The way of CellOnScreen in reverse: out of the screen's pixels first, then into the board's
  // own.
  const QPoint at = Board()->mapFromGlobal(FromScreenPixels(*Board(), QPoint(x, y)));
  const int cell = Board()->CellUnder(at);
  return cell == kNoCell ? nullptr : child(cell);
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  return Board()->hasFocus() ? child(Board()->KeyCell()) : nullptr;
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: the table interface is a second base with its own address inside the object,
  // and a void pointer to `this` would lose that.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= kSize || column < 0 || column >= kSize) return nullptr;
  return child(CellIndex(row, column));
}

int BoardAccessible::selectedCellCount() const {
  return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> BoardAccessible::selectedCells() const {
  const GameState* state = Board()->Game();
  // With no game or no selected cell the list is empty, so selectedCellCount gives 0.
  if (!state || state->Selected < 0 || state->Selected >= kCells) return {};
  return {child(state->Selected)};
}

QString BoardAccessible::columnDescription(int column) const {
  // Columns are letters and rows count from 1: column 1 and row 1 read as "b" and "2".
  return QString(QChar('a' + column));
}

QString BoardAccessible::rowDescription(int row) const {
  return QString::number(row + 1);
}

BoardCellAccessible::BoardCellAccessible(BoardView* board, int cell) : board_(board), cell_(cell) {}

QWindow* BoardCellAccessible::window() const {
  // Null also while the top-level widget has no native window yet.
  return board_ ? board_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* BoardCellAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(board_.data());
}

QString BoardCellAccessible::text(QAccessible::Text text) const {
  if (!board_ || !board_->Game()) return {};
  switch (text) {
    case QAccessible::Name:
      return BoardTexts::Cell(cell_, board_->Game()->Board[cell_], isSelected());
    case QAccessible::Description:
      return BoardTexts::Click(board_->ClickActionAt(cell_), isSelected());
    default:
      return {};
  }
}

QRect BoardCellAccessible::rect() const {
  return board_ ? CellOnScreen(*board_, cell_) : QRect();
}

QAccessible::State BoardCellAccessible::state() const {
  QAccessible::State state;
  if (!board_) {
    // A reader may still hold this cell after the board is deleted; the state then says so, and
    // nothing below touches the board.
    state.invalid = true;
    return state;
  }
  state.focusable = true;
  state.selectable = true;
  state.selected = isSelected();
  state.focused = board_->hasFocus() && board_->KeyCell() == cell_;
  state.invisible = !board_->isVisible();
  return state;
}

void* BoardCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool BoardCellAccessible::isSelected() const {
  return board_ && board_->Game() && board_->Game()->Selected == cell_;
}

}  // namespace morvane
