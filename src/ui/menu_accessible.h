// The items of the menus to assistive technology. Qt's own items tell a reader neither that an
// unchecked item can be checked nor a short-cut in the form a reader reads.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include "champions/leaf_accessible.h"

class QAction;
class QMenu;
class QMenuBar;

namespace morvane {

// Lets Qt build the interface below for every item of a popup menu; safe to call more than once.
void InstallMenuAccessibility();
// Names each popup of the bar, and each submenu in one, by its title, so that a reader says which
// menu it is in; installs the interface above.
void NameMenus(const QMenuBar& bar);

// A popup menu: Qt's own knows only its own items as its children.
class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu* menu);

  // The menu bar's entry that opens it, as Qt's own has it, or a submenu's item.
  QAccessibleInterface* parent() const override;
  // In the screen's pixels, as its items' places are.
  QRect rect() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  QMenu* Menu() const;
};

class MenuItemAccessible : public LeafAccessible, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu* menu, QAction* action);

  bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text text) const override;
  QRect rect() const override;
  // A submenu's item holds the submenu, as Qt's own does.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // A checkable item is a check box: Orca then says "checked" or "not checked" as it should.
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  // "mnemonic;path;accelerator", as AT-SPI has it: ";;Ctrl+G".
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

}  // namespace morvane
