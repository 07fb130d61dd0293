/*
 * Keeps one board size current and the menu's three items in step with it. A triggered item runs
 * Choose and a saved size comes in through Restore; both go through SetSize, which checks the
 * item, calls `apply_` if the size is new and judges the items again. Only Choose also calls
 * `chosen_`.
 */
#include "board_size_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace morvane {

namespace {

constexpr QSize kClientSize(402, 282);

BoardSize SizeAt(std::size_t index) {
  return static_cast<BoardSize>(index);
}

}  // namespace

BoardSizeMenu::BoardSizeMenu(QWidget& window, QWidget& clientArea, QMenu& options,
                             std::array<QAction*, 3> sizes, std::function<void(BoardSize)> apply,
                             std::function<void(BoardSize)> chosen)
    : QObject(&options),
      window_(window),
      clientArea_(clientArea),
      sizes_(sizes),
      apply_(std::move(apply)),
      chosen_(std::move(chosen)) {
  auto* group = new QActionGroup(this);
  for (std::size_t index = 0; index < sizes_.size(); ++index) {
    QAction* item = sizes_[index];
    item->setCheckable(true);
    group->addAction(item);
    // setChecked does not emit triggered, so SetSize can check an item without coming back through
    // Choose.
    connect(item, &QAction::triggered, this, [this, index] { Choose(SizeAt(index)); });
  }
  sizes_[0]->setChecked(true);
  // The window may have moved to another screen, or the screen changed, since the menu last
  // opened.
  connect(&options, &QMenu::aboutToShow, this, &BoardSizeMenu::JudgeSizes);
  JudgeSizes();
}

bool BoardSizeMenu::Fits(BoardSize size) const {
  // Restore falls back on the classic size, so it counts as fitting even with no screen known.
  if (size == BoardSize::Classic) return true;
  const QScreen* screen = window_.screen();
  if (!screen) return false;
  // What the window has around its client area stays as it is at every size.
  const QSize around = window_.frameGeometry().size() - clientArea_.size();
  const QSize needed = ClientScale::Of(size).ToWindow(kClientSize) + around;
  const QSize room = screen->availableGeometry().size();
  return needed.width() <= room.width() && needed.height() <= room.height();
}

void BoardSizeMenu::JudgeSizes() {
  // The current size stays enabled even when it no longer fits, so the checked item is not greyed
  // out.
  for (std::size_t index = 0; index < sizes_.size(); ++index)
    sizes_[index]->setEnabled(SizeAt(index) == size_ || Fits(SizeAt(index)));
}

void BoardSizeMenu::Restore(BoardSize saved) {
  SetSize(Fits(saved) ? saved : BoardSize::Classic);
}

void BoardSizeMenu::Choose(BoardSize size) {
  if (size == size_) return;
  SetSize(size);
  chosen_(size);
}

void BoardSizeMenu::SetSize(BoardSize size) {
  sizes_[static_cast<std::size_t>(size)]->setChecked(true);
  if (size != size_) {
    // Set before `apply_` runs, so that Size() already answers with the new size during the
    // layout.
    size_ = size;
    apply_(size);
  }
  JudgeSizes();
}

}  // namespace morvane
