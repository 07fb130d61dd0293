/*
 * Presents the champions grid to assistive technology as a table with headers. The installed
 * factory builds a GridAccessible for the grid, which makes its corner, header and cell interfaces
 * on demand and keeps their Qt ids by child index. Those children hold a guarded pointer to the
 * view, and cells and headers add their position; they read the model when asked instead of
 * keeping text. A cell gets back to its table by asking Qt for the grid's interface, and reaches
 * its headers through it.
 */
#include "grid_accessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QWindow>

#include "champions/champions_dialog.h"

namespace morvane {

namespace {

QAccessibleInterface* MakeGridInterface(const QString& className, QObject* object) {
  // Qt asks while the grid is still being built, with the class it has reached so far and before
  // the form names it; its parent, the dialog, is already whole.
  if (className == QLatin1String("QTableView") && object &&
      qobject_cast<TFChampions*>(object->parent()))
    return new GridAccessible(static_cast<QTableView*>(object));
  // Null leaves the object to Qt's other factories and its built-in interfaces.
  return nullptr;
}

}  // namespace

void InstallGridAccessibility() {
  // A static initialiser runs once, however many dialogs are made.
  static const bool installed = [] {
    QAccessible::installFactory(MakeGridInterface);
    return true;
  }();
  (void)installed;
}

GridAccessible::GridAccessible(QTableView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

GridAccessible::~GridAccessible() {
  // The children report no QObject whose end would remove them from Qt's registry, so the table
  // deletes those it registered.
  for (QAccessible::Id id : childIds_) QAccessible::deleteAccessibleInterface(id);
}

QTableView* GridAccessible::Grid() const {
  return static_cast<QTableView*>(widget());
}

// The view may be asked for while it is still being built, before it has a model.
int GridAccessible::columnCount() const {
  return Grid()->model() ? Grid()->model()->columnCount() : 0;
}

int GridAccessible::rowCount() const {
  return Grid()->model() ? Grid()->model()->rowCount() : 0;
}

int GridAccessible::childCount() const {
  // One extra row and column hold the headers: 11 rows of 5 columns give 12 * 6 = 72 children.
  return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface* GridAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // The header row and column become -1. With 5 columns, index 13 gives row 13 / 6 - 1 = 1 and
  // column 13 % 6 - 1 = 0; index 0 is the corner.
  const int row = index / (columnCount() + 1) - 1;
  const int column = index % (columnCount() + 1) - 1;
  // An index must keep giving the same interface, as indexOfChild compares pointers and Qt knows a
  // child by its id.
  auto id = childIds_.find(index);
  if (id == childIds_.end()) {
    QAccessibleInterface* made;
    if (row < 0 && column < 0)
      made = new GridCornerAccessible(Grid());
    else if (row < 0)
      made = new GridHeaderAccessible(Grid(), Qt::Horizontal, column);
    else if (column < 0)
      made = new GridHeaderAccessible(Grid(), Qt::Vertical, row);
    else
      made = new GridCellAccessible(Grid(), row, column);
    id = childIds_.insert(index, QAccessible::registerAccessibleInterface(made));
  }
  return QAccessible::accessibleInterface(*id);
}

QAccessibleInterface* GridAccessible::Child(int row, int column) const {
  return child((row + 1) * (columnCount() + 1) + column + 1);
}

// The range check belongs here, as child() cannot notice a wrong section: with 5 columns, column
// header 5 would become index 6, the row header of row 0.
QAccessibleInterface* GridAccessible::Header(Qt::Orientation orientation, int section) const {
  if (orientation == Qt::Horizontal)
    return section >= 0 && section < columnCount() ? Child(-1, section) : nullptr;
  return section >= 0 && section < rowCount() ? Child(section, -1) : nullptr;
}

// Only children already made through child() can be found; anything else gives -1.
int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (auto id = childIds_.cbegin(); id != childIds_.cend(); ++id)
    if (QAccessible::accessibleInterface(id.value()) == child) return id.key();
  return -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  // Qt passes screen coordinates, while indexAt expects those of the viewport.
  const QModelIndex index = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
  return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const {
  const QModelIndex current = Grid()->currentIndex();
  // The view keeps its current cell when it loses the focus, so the index alone does not prove
  // that a cell has it.
  if (!Grid()->hasFocus() || !current.isValid()) return nullptr;
  return cellAt(current.row(), current.column());
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: the class has two bases, and the caller takes the void pointer for the
  // address of the table part.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  return Child(row, column);
}

// Without a model the column count is 0, so the range check also keeps the null model from being
// used.
QString GridAccessible::columnDescription(int column) const {
  if (column < 0 || column >= columnCount()) return {};
  return Grid()->model()->headerData(column, Qt::Horizontal).toString();
}

QString GridAccessible::rowDescription(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  return Grid()->model()->headerData(row, Qt::Vertical).toString();
}

int GridAccessible::selectedCellCount() const {
  return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  // A view that has no model yet has no selection model either.
  if (!Grid()->selectionModel()) return cells;
  for (const QModelIndex& index : Grid()->selectionModel()->selectedIndexes())
    cells << cellAt(index.row(), index.column());
  return cells;
}

// Qt lists a column here only when it is selected in all its rows; single selected cells add
// nothing.
QList<int> GridAccessible::selectedColumns() const {
  QList<int> columns;
  if (!Grid()->selectionModel()) return columns;
  for (const QModelIndex& index : Grid()->selectionModel()->selectedColumns())
    columns << index.column();
  return columns;
}

QList<int> GridAccessible::selectedRows() const {
  QList<int> rows;
  if (!Grid()->selectionModel()) return rows;
  for (const QModelIndex& index : Grid()->selectionModel()->selectedRows()) rows << index.row();
  return rows;
}

bool GridAccessible::isColumnSelected(int column) const {
  // The empty index stands for the model's root, the parent of a table's cells.
  return Grid()->selectionModel() && Grid()->selectionModel()->isColumnSelected(column, {});
}

bool GridAccessible::isRowSelected(int row) const {
  return Grid()->selectionModel() && Grid()->selectionModel()->isRowSelected(row, {});
}

GridCellAccessible::GridCellAccessible(QTableView* grid, int row, int column)
    : grid_(grid), row_(row), column_(column) {}

// Null when the grid is gone or Qt serves it through another interface, so callers test the
// result.
GridAccessible* GridCellAccessible::Table() const {
  return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid_.data()));
}

QWindow* GridCellAccessible::window() const {
  // The handle is null too until the dialog has a native window.
  return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* GridCellAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(grid_.data());
}

QString GridCellAccessible::text(QAccessible::Text text) const {
  if (!grid_) return {};
  // Looked up on each call, since a kept QModelIndex may go stale when the model changes.
  const QModelIndex index = grid_->model()->index(row_, column_);
  switch (text) {
    case QAccessible::Name: {
      // Text set specially for assistive technology wins; otherwise the cell is read as displayed.
      const QString spoken = index.data(Qt::AccessibleTextRole).toString();
      return spoken.isEmpty() ? index.data(Qt::DisplayRole).toString() : spoken;
    }
    case QAccessible::Description:
      return index.data(Qt::AccessibleDescriptionRole).toString();
    default:
      return {};
  }
}

QRect GridCellAccessible::rect() const {
  if (!grid_) return {};
  const QRect place = grid_->visualRect(grid_->model()->index(row_, column_));
  // visualRect is relative to the viewport, but assistive technology needs screen coordinates.
  return QRect(grid_->viewport()->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  if (!grid_) {
    state.invalid = true;
    return state;
  }
  const QModelIndex index = grid_->model()->index(row_, column_);
  // The dialog's numbering and heading cells lack ItemIsSelectable, so they can be neither
  // selected nor focused here.
  state.selectable = state.focusable = bool(index.flags() & Qt::ItemIsSelectable);
  state.selected = isSelected();
  state.focused = grid_->hasFocus() && grid_->currentIndex() == index;
  // A cell scrolled out of the viewport counts as invisible even while the grid is shown.
  state.invisible =
      !grid_->isVisible() || !grid_->viewport()->rect().intersects(grid_->visualRect(index));
  return state;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool GridCellAccessible::isSelected() const {
  return grid_ && grid_->selectionModel()->isSelected(grid_->model()->index(row_, column_));
}

QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
  GridAccessible* table = Table();
  // Taken from the table, so that a reader gets the same interface that child() hands out for this
  // header.
  QAccessibleInterface* header = table ? table->Header(Qt::Horizontal, column_) : nullptr;
  return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const {
  GridAccessible* table = Table();
  QAccessibleInterface* header = table ? table->Header(Qt::Vertical, row_) : nullptr;
  return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

GridHeaderAccessible::GridHeaderAccessible(QTableView* grid, Qt::Orientation orientation,
                                           int section)
    : grid_(grid), orientation_(orientation), section_(section) {}

QAccessibleInterface* GridHeaderAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(grid_.data());
}

QString GridHeaderAccessible::text(QAccessible::Text text) const {
  if (!grid_ || text != QAccessible::Name) return {};
  // The label comes from the model, so it can be read although the header view is hidden.
  return grid_->model()->headerData(section_, orientation_).toString();
}

QAccessible::Role GridHeaderAccessible::role() const {
  return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
}

QAccessible::State GridHeaderAccessible::state() const {
  QAccessible::State state;
  if (!grid_) {
    state.invalid = true;
    return state;
  }
  const QHeaderView* header =
      orientation_ == Qt::Horizontal ? grid_->horizontalHeader() : grid_->verticalHeader();
  // Follows the view's own setting, so a header can report itself invisible and still give its
  // name.
  state.invisible = header->isHidden();
  return state;
}

}  // namespace morvane
