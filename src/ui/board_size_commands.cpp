// The board's sizes: the window laid out at the chosen one, saved among the aids' choices.
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "board_drawing.h"
#include "board_size_menu.h"
#include "board_texts.h"
#include "board_view.h"
#include "client_area_size.h"
#include "main_form.h"
#include "pointer_input.h"
#include "spoken_news.h"
#include "turn_panel.h"
#include "ui_main_form.h"

namespace morvane {

// After the aids are restored: the saved size is applied where the screen holds it, and nothing
// is written.
void TFormMain::SetUpBoardSizes() {
  const std::array<QAction*, 3> items{ui_->MSizeClassic, ui_->MSizeOneAndAHalf, ui_->MSizeDouble};
  for (QAction* item : items)
    connect(item, &QAction::triggered, this, [this, item](bool checked) {
      news_->Say(BoardTexts::Checked(item->iconText(), checked));
    });
  boardSizes_ = new BoardSizeMenu(
      *this, *ui_->ClientArea, *ui_->MOptions, items,
      [this](BoardSize size) { ApplyBoardSize(size); },
      [this](BoardSize size) {
        aids_.boardSize = size;
        // The size is shown all the same; only the next start will not know it.
        SaveAids();
      });
  boardSizes_->Restore(aids_.boardSize);
}

ClientScale TFormMain::BoardScale() const {
  return ui_->Board->Scale();
}

void TFormMain::ApplyBoardSize(BoardSize size) {
  const ClientScale scale = ClientScale::Of(size);
  ui_->ClientArea->SetScale(scale);
  ui_->Board->SetScale(scale);
  LayOutClientArea(*ui_->ClientArea, scale);
  if (turnPanel_) turnPanel_->SetScale(scale);
  drawing_->SetScale(scale, BoardDrawing::SpriteStrip(scale));
  layout()->activate();
  adjustSize();
  KeepOnScreen();
  if (isVisible()) pointer_->RefreshHover();
}

// A window grown past its screen's edge is moved back onto it, as far as it needs.
void TFormMain::KeepOnScreen() {
  if (!isVisible() || !screen()) return;
  const QRect room = screen()->availableGeometry();
  const QRect outer = frameGeometry();
  const int left = std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width()));
  const int top = std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height()));
  if (left != outer.left() || top != outer.top()) move(left, top);
}

}  // namespace morvane
