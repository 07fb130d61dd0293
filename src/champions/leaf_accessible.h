// What every accessible object without children of its own shares: a board cell, a menu item, a
// cell or header of the champions table. Their texts are only read.
#pragma once

#include <QAccessibleInterface>

namespace morvane {

class LeafAccessible : public QAccessibleInterface {
 public:
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
};

}  // namespace morvane
