// The board to assistive technology: a group of 7 x 7 cells that offers the table interface, each
// cell named by its coordinate and content, described by what a click there would do and placed
// by its row and column. The group is not a table by role: Orca reads a whole row of a table each
// time the focus goes up or down, where a player wants the one cell the cursor went to.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "champions/leaf_accessible.h"
#include "game/board.h"

namespace morvane {

class BoardView;

// Lets Qt build the board's interface below: main and the window tests call it before the first
// window. Qt keeps one copy of a factory, however often it is installed.
void InstallBoardAccessibility();

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardView* board);
  ~BoardAccessible() override;

  BoardView* Board() const;

  QAccessible::Role role() const override { return QAccessible::Grouping; }
  int childCount() const override { return kCells; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // In the screen's pixels, as the cells' places are.
  QRect rect() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kSize; }
  int rowCount() const override { return kSize; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Selection belongs to the game's rules, not to the reader.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Made on first use and registered with Qt, which hands out their ids; deleted with the board.
  mutable std::array<QAccessible::Id, kCells> cellIds_{};
};

class BoardCellAccessible : public LeafAccessible, public QAccessibleTableCellInterface {
 public:
  BoardCellAccessible(BoardView* board, int cell);

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text text) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return ColOf(cell_); }
  int rowIndex() const override { return RowOf(cell_); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<BoardView> board_;
  int cell_;
};

}  // namespace morvane
