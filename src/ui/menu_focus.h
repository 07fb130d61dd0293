// The keys go back to the board once the menus are left, in whatever order their keys came: a
// menu closed by Escape does not leave the menu bar holding the keys with nothing open or marked
// in it, where arrows, Space and Escape would do nothing and say nothing.
#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

namespace morvane {

class MenuFocus : public QObject {
 public:
  MenuFocus(QMenuBar& bar, QWidget& board);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The bar has the keys but shows nothing: no menu open, no title marked.
  bool BarIdle() const;
  void MenuClosed();

  QMenuBar& bar_;
  QWidget& board_;
};

}  // namespace morvane
