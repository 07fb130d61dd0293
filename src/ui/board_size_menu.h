// The board's sizes in the Options menu: the classic one, one and a half times and twice, one
// checked; a size the window would not fit on its screen at is not offered.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "aid_choices.h"
#include "client_scale.h"

class QAction;
class QMenu;
class QWidget;

namespace morvane {

class BoardSizeMenu : public QObject {
  Q_OBJECT

 public:
  // `sizes` are the submenu's items in the order of BoardSize; `options` the menu that holds it,
  // judged again each time it opens. `apply` lays the window out at a size, `chosen` is told of
  // the player's choice after it is applied.
  BoardSizeMenu(QWidget& window, QWidget& clientArea, QMenu& options, std::array<QAction*, 3> sizes,
                std::function<void(BoardSize)> apply, std::function<void(BoardSize)> chosen);

  BoardSize Size() const { return size_; }
  // The saved size, where the screen holds it; the classic size otherwise. Nothing is saved.
  void Restore(BoardSize saved);
  // Whether the window's screen holds the window at `size`, its frame and menu bar included.
  bool Fits(BoardSize size) const;
  // Offers the sizes that fit now.
  void JudgeSizes();

 private:
  void Choose(BoardSize size);
  void SetSize(BoardSize size);

  QWidget& window_;
  QWidget& clientArea_;
  std::array<QAction*, 3> sizes_;
  std::function<void(BoardSize)> apply_;
  std::function<void(BoardSize)> chosen_;
  BoardSize size_ = BoardSize::Classic;
};

}  // namespace morvane
