// The board and the scores. Tiles go into canvas_ and are shown at once; the paint event copies.
#include <QPainter>

#include "main_form.h"
#include "tiles.h"
#include "ui_main_form.h"

using namespace morvane;

namespace {

const QRect kBoardRect(kBoardLeft, kBoardTop, kTileSize* kSize, kTileSize* kSize);

QRect CellRect(int cell) {
  return QRect(kBoardLeft + kTileSize * ColOf(cell), kBoardTop + kTileSize * RowOf(cell), kTileSize,
               kTileSize);
}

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
  ui_->ClientArea->repaint(CellRect(cell));
}

void TFormMain::DrawBoard() {
  {
    QPainter painter(&canvas_);
    for (int cell = 0; cell < kCells; ++cell)
      CopyTile(painter, SpriteBitmap, TileOfCell(state_.Board[cell], cell == state_.Selected),
               cell);
  }
  ui_->ClientArea->repaint(kBoardRect);
}

void TFormMain::FormPaint(const QRect& exposed) {
  const QRect area = exposed & kBoardRect;
  if (area.isEmpty()) return;
  QPainter painter(ui_->ClientArea);
  const qreal ratio = canvas_.devicePixelRatio();
  painter.drawPixmap(
      QRectF(area), canvas_,
      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void TFormMain::UpdateScores() {
  const PieceCounts counts = CountPieces(state_.Board);
  ui_->LRedRat->setText(QString::number(counts.red));
  ui_->LBlueRat->setText(QString::number(counts.blue));
}
