// The champions grid to assistive technology: a read-only table whose headers are the hidden
// header views' labels. Qt's own cells always offer a Toggle action, which a viewer has not.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTableView>

#include "champions/leaf_accessible.h"

namespace morvane {

// Lets Qt build the interface below for the champions dialog's grid; safe to call more than once.
// Must come before the grid is made, as Qt keeps the first interface it builds for an object.
void InstallGridAccessibility();

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(QTableView* grid);
  ~GridAccessible() override;

  QTableView* Grid() const;
  QAccessibleInterface* Header(Qt::Orientation orientation, int section) const;

  QAccessible::Role role() const override { return QAccessible::Table; }
  // As the view numbers them in its focus and selection events: a row of column headers above the
  // cells' rows and a row header in front of each row, the corner first.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int columnCount() const override;
  int rowCount() const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  QList<int> selectedColumns() const override;
  QList<int> selectedRows() const override;
  bool isColumnSelected(int column) const override;
  bool isRowSelected(int row) const override;
  // The table is read, not changed, by a reader.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Rows and columns are fixed; cells read their item when asked.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  QAccessibleInterface* Child(int row, int column) const;

  // Each made on first use and registered with Qt, which hands out their ids.
  mutable QHash<int, QAccessible::Id> childIds_;
};

class GridCellAccessible : public LeafAccessible, public QAccessibleTableCellInterface {
 public:
  GridCellAccessible(QTableView* grid, int row, int column);

  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text text) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  GridAccessible* Table() const;

  QPointer<QTableView> grid_;
  int row_;
  int column_;
};

class GridHeaderAccessible : public LeafAccessible {
 public:
  GridHeaderAccessible(QTableView* grid, Qt::Orientation orientation, int section);

  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text text) const override;
  // The header views are hidden: the grid draws its own header row and column.
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  QPointer<QTableView> grid_;
  Qt::Orientation orientation_;
  int section_;
};

// Where the two header views would meet; nothing to read.
class GridCornerAccessible : public LeafAccessible {
 public:
  explicit GridCornerAccessible(QTableView* grid) : grid_(grid) {}

  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(grid_.data());
  }
  QString text(QAccessible::Text) const override { return {}; }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Pane; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QTableView> grid_;
};

}  // namespace morvane
