// The board and the scores. Tiles go into canvas_ and are shown at once; the board's paint event
// copies.
#include <QPainter>

#include "board_geometry.h"
#include "board_texts.h"
#include "board_view.h"
#include "main_form.h"
#include "tiles.h"
#include "ui_main_form.h"

using namespace morvane;

namespace {

void CopyTile(QPainter& painter, const QPixmap& strip, int tile, int cell) {
  // The source rectangle is in the strip's own pixels, which are doubled on a dense screen.
  const qreal ratio = strip.devicePixelRatio();
  painter.drawPixmap(QRectF(CellRect(cell)), strip,
                     QRectF(kTileSize * tile * ratio, 0, kTileSize * ratio, kTileSize * ratio));
}

}  // namespace

void TFormMain::DrawTile(int tile, int cell) {
  if (cell < 0 || cell >= kCells) return;
  {
    QPainter painter(&canvas_);
    CopyTile(painter, SpriteBitmap, tile, cell);
  }
  ui_->Board->RepaintArea(CellRect(cell));
}

void TFormMain::DrawBoard() {
  {
    QPainter painter(&canvas_);
    for (int cell = 0; cell < kCells; ++cell)
      CopyTile(painter, SpriteBitmap, TileOfCell(state_.Board[cell], cell == state_.Selected),
               cell);
  }
  ui_->Board->RepaintArea(BoardRect());
  ui_->Board->AnnounceSelection();
}

void TFormMain::UpdateScores() {
  const PieceCounts counts = CountPieces(state_.Board);
  ShowScores(counts.red, counts.blue);
}

void TFormMain::ShowScores(int red, int blue) {
  ui_->LRedRat->setText(QString::number(red));
  ui_->LBlueRat->setText(QString::number(blue));
  // A bare number means nothing to a screen reader's listener; an unchanged one is not news.
  const auto name = [](QLabel* label, const QString& text) {
    if (label->accessibleName() != text) label->setAccessibleName(text);
  };
  name(ui_->LRedRat, BoardTexts::Score(kRed, red));
  name(ui_->LBlueRat, BoardTexts::Score(kBlue, blue));
}
