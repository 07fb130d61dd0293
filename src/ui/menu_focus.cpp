#include "menu_focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace morvane {

MenuFocus::MenuFocus(QMenuBar& bar, QWidget& board) : QObject(&bar), bar_(bar), board_(board) {
  bar.installEventFilter(this);
  for (QAction* entry : bar.actions()) {
    if (QMenu* menu = entry->menu())
      // Once Qt has opened the next menu, if Left or Right moved to one.
      connect(menu, &QMenu::aboutToHide, this,
              [this] { QTimer::singleShot(0, this, &MenuFocus::MenuClosed); });
  }
}

bool MenuFocus::BarIdle() const {
  return bar_.hasFocus() && !QApplication::activePopupWidget();
}

// Escape in an open menu leaves its title marked in the bar, and the bar with the keys: one
// Escape is enough to be back on the board.
void MenuFocus::MenuClosed() {
  if (BarIdle()) board_.setFocus(Qt::PopupFocusReason);
}

// A key that reaches the bar while nothing in it is marked belongs to the board.
bool MenuFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &bar_ && event->type() == QEvent::KeyPress && BarIdle() && !bar_.activeAction()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::AltModifier) return false;
    board_.setFocus(Qt::OtherFocusReason);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   key->count());
    QCoreApplication::sendEvent(&board_, &copy);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace morvane
