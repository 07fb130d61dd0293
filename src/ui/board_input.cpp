// The board's input: the pointer as the board and the client area around it report it, and the
// keys, which go through the pointer's own press and release.
#include "board_texts.h"
#include "board_view.h"
#include "main_form.h"
#include "mouse_area.h"
#include "spoken_news.h"
#include "tiles.h"
#include "ui_main_form.h"

using namespace morvane;

namespace {

QPoint CellCentreInClientArea(int cell) {
  return {kBoardLeft + kTileSize * ColOf(cell) + kTileSize / 2,
          kBoardTop + kTileSize * RowOf(cell) + kTileSize / 2};
}

}  // namespace

void TFormMain::ConnectBoard() {
  ui_->Board->Attach(&canvas_, &state_, [this](int cell) { return ClickActionAt(cell); });
  for (TMouseArea* area :
       {static_cast<TMouseArea*>(ui_->ClientArea), static_cast<TMouseArea*>(ui_->Board)}) {
    connect(area, &TMouseArea::MouseMoved, this, [this](QPoint at) {
      if (!closed_) FormMouseMove(at.x(), at.y());
    });
    connect(area, &TMouseArea::MousePressed, this, [this](Qt::MouseButton button, QPoint at) {
      if (!closed_) FormMouseDown(button, at.x(), at.y());
    });
    connect(area, &TMouseArea::MouseReleased, this, [this](Qt::MouseButton button, QPoint at) {
      if (closed_) return;
      FormMouseUp(button, at.x(), at.y());
      ui_->Board->AnnounceSelection();
    });
  }
  connect(ui_->Board, &TBoardView::ArrowPressed, this, &TFormMain::KeyArrow);
  connect(ui_->Board, &TBoardView::ActivatePressed, this, &TFormMain::KeyActivate);
  connect(ui_->Board, &TBoardView::EscapePressed, this, &TFormMain::KeyEscape);
  ui_->Board->setFocus();
}

void TFormMain::KeyArrow(int rows, int cols) {
  if (!InputLive()) return;
  ui_->Board->MoveKeyCell(rows, cols);
}

// A left click on the keyboard cursor's cell: the pointer's handlers, as if it had moved there,
// pressed and let go.
void TFormMain::KeyActivate() {
  if (!InputLive()) return;
  ui_->Board->ShowKeyFrame();
  const QPoint at = CellCentreInClientArea(ui_->Board->KeyCell());
  UpdateHover(at.x(), at.y());
  FormMouseDown(Qt::LeftButton, at.x(), at.y());
  FormMouseUp(Qt::LeftButton, at.x(), at.y());
  ui_->Board->AnnounceSelection();
  // The real pointer has stayed where it was: what it offers there is read again.
  RefreshHover();
}

// The right button: drops the selection.
void TFormMain::KeyEscape() {
  if (!InputLive()) return;
  const bool selected = state_.Selected != kNoCell;
  const QPoint at = CellCentreInClientArea(ui_->Board->KeyCell());
  FormMouseUp(Qt::RightButton, at.x(), at.y());
  // A reader speaks the end of a selection made with Space, not with Escape.
  if (selected) news_->Say(BoardTexts::Unselected());
}
