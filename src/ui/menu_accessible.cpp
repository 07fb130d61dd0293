/*
 * Answers assistive technology's questions about popup menus and their items, and gives menus
 * spoken names. NameMenus installs a factory that Qt then calls when an interface for a menu or an
 * action is queried. From there the two classes form a tree: a menu hands out its actions as
 * children, an action with a submenu hands out that submenu, and the parent methods lead back up.
 * Child indexes follow the order of QMenu::actions(), separators included, and the focus event
 * sent from NameMenus relies on that same order.
 */
#include "menu_accessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include "screen_pixels.h"

namespace morvane {

namespace {

// Qt tries an object's own class name and then those of its base classes, so a subclass of QMenu
// ends up here as well. A null answer leaves the object to the other factories. Qt owns what is
// returned.
QAccessibleInterface* MakeMenuInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("QMenu")) return new MenuAccessible(static_cast<QMenu*>(object));
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = static_cast<QAction*>(object);
  // A menu bar's entries are Qt's; a submenu's item in a popup is one of ours.
  for (QObject* owner : action->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(owner)) return new MenuItemAccessible(menu, action);
  return nullptr;
}

}  // namespace

void InstallMenuAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeMenuInterface);
    return true;
  }();
  (void)installed;
}

void NameMenus(const QMenuBar& bar) {
  InstallMenuAccessibility();
  for (QAction* entry : bar.actions()) {
    QMenu* menu = entry->menu();
    if (!menu) continue;
    // iconText() is the title without its mnemonic mark: "&Game" is spoken as "Game".
    menu->setAccessibleName(entry->iconText());
    for (QAction* item : menu->actions()) {
      QMenu* submenu = item->menu();
      if (!submenu) continue;
      submenu->setAccessibleName(item->iconText());
      // Left out of a submenu, Qt marks its item again without a word: the reader is told.
      QObject::connect(submenu, &QMenu::aboutToHide, menu, [menu, item] {
        // aboutToHide comes before the submenu is gone, so the check waits for the event loop. By
        // then a menu that closed altogether is no longer visible, and one where the player moved
        // on has another active item; neither gets the event.
        QTimer::singleShot(0, menu, [menu, item] {
          if (!menu->isVisible() || menu->activeAction() != item) return;
          QAccessibleEvent focus(menu, QAccessible::Focus);
          focus.setChild(static_cast<int>(menu->actions().indexOf(item)));
          QAccessible::updateAccessibility(&focus);
        });
      });
    }
  }
}

MenuAccessible::MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* MenuAccessible::Menu() const {
  return static_cast<QMenu*>(widget());
}

// Looks for the bar first, then for a popup that holds the entry as a submenu's item. A menu
// opened from neither falls back to the widget's own parent.
QAccessibleInterface* MenuAccessible::parent() const {
  QAction* entry = Menu()->menuAction();
  for (QObject* owner : entry->associatedObjects()) {
    auto* bar = qobject_cast<QMenuBar*>(owner);
    if (!bar) continue;
    QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
    const int index = static_cast<int>(bar->actions().indexOf(entry));
    if (barInterface && index >= 0) return barInterface->child(index);
  }
  for (QObject* owner : entry->associatedObjects())
    if (qobject_cast<QMenu*>(owner)) return QAccessible::queryAccessibleInterface(entry);
  return QAccessibleWidget::parent();
}

int MenuAccessible::childCount() const {
  return static_cast<int>(Menu()->actions().size());
}

// An index out of range gives a null action from value(), and so a null interface.
QAccessibleInterface* MenuAccessible::child(int index) const {
  return QAccessible::queryAccessibleInterface(Menu()->actions().value(index));
}

// An interface whose object is not an action casts to null, which is not in the list: the answer
// is -1.
int MenuAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  return static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QRect MenuAccessible::rect() const {
  return ToScreenPixels(*Menu(), QAccessibleWidget::rect());
}

// The way back from rect(): screen pixels to Qt's global ones, then to the menu's own.
QAccessibleInterface* MenuAccessible::childAt(int x, int y) const {
  QAction* action =
      Menu()->actionAt(Menu()->mapFromGlobal(FromScreenPixels(*Menu(), QPoint(x, y))));
  return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

// Both pointers turn null when their object is destroyed, while the interface may still be held by
// a reader; hence the isValid() checks below.
MenuItemAccessible::MenuItemAccessible(QMenu* menu, QAction* action)
    : menu_(menu), action_(action) {}

QObject* MenuItemAccessible::object() const {
  return action_.data();
}

QWindow* MenuItemAccessible::window() const {
  return menu_ ? menu_->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(menu_.data());
}

QString MenuItemAccessible::text(QAccessible::Text text) const {
  if (!isValid()) return {};
  switch (text) {
    case QAccessible::Name:
      return action_->iconText();
    case QAccessible::Accelerator:
      return action_->shortcut().toString(QKeySequence::NativeText);
    default:
      return {};
  }
}

int MenuItemAccessible::childCount() const {
  return isValid() && action_->menu() ? 1 : 0;
}

QAccessibleInterface* MenuItemAccessible::child(int index) const {
  if (index != 0 || childCount() == 0) return nullptr;
  return QAccessible::queryAccessibleInterface(action_->menu());
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child && childCount() > 0 && child->object() == action_->menu() ? 0 : -1;
}

// actionGeometry() is relative to the menu: an item at (0, 22) in a menu at (300, 100) starts at
// (300, 122) before the conversion to screen pixels.
QRect MenuItemAccessible::rect() const {
  if (!isValid()) return {};
  const QRect geometry = menu_->actionGeometry(action_);
  return ToScreenPixels(*menu_, QRect(menu_->mapToGlobal(geometry.topLeft()), geometry.size()));
}

QAccessible::Role MenuItemAccessible::role() const {
  if (!isValid()) return QAccessible::MenuItem;
  if (action_->isSeparator()) return QAccessible::Separator;
  return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const bool shown = menu_->isVisible() && action_->isVisible();
  state.invisible = !shown;
  state.disabled = !action_->isEnabled();
  // A disabled item or a separator is never focusable. Focus here means the menu's active item,
  // and counts only while it is shown.
  state.focusable = action_->isEnabled() && !action_->isSeparator();
  state.focused = shown && menu_->activeAction() == action_;
  state.hotTracked = state.focused;
  state.checkable = action_->isCheckable();
  state.checked = action_->isChecked();
  return state;
}

// The cast moves the pointer to the second base class; a plain `this` turned into void* would
// point at the wrong part of the object.
void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

// At most one action, none for a separator or a disabled item. doAction and keyBindingsForAction
// accept only names from this list.
QStringList MenuItemAccessible::actionNames() const {
  if (!isValid() || action_->isSeparator() || !action_->isEnabled()) return {};
  return {action_->isCheckable() ? toggleAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName) {
  if (!actionNames().contains(actionName)) return;
  // As a click on the item: the menu closes and the item's command runs.
  if (menu_->isVisible()) menu_->hide();
  action_->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
  if (!actionNames().contains(actionName) || action_->shortcut().isEmpty()) return {};
  return {QStringLiteral(";;") + action_->shortcut().toString(QKeySequence::NativeText)};
}

}  // namespace morvane
