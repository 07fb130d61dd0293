#include "board_drawing.h"

#include <QLabel>
#include <QPainter>
#include <utility>

#include "board_geometry.h"
#include "board_texts.h"
#include "board_view.h"
#include "dense_picture.h"

namespace morvane {

namespace {

constexpr QSize kClientSize(402, 282);

void CopyTile(QPainter& painter, const QPixmap& strip, ClientScale scale, int tile, int cell) {
  // The source rectangle is in the strip's own pixels, as many to a tile as the canvas has to a
  // cell: the strip is drawn for the screen's density and the board's size.
  const qreal side = strip.height();
  painter.drawPixmap(QRectF(scale.ToWindow(CellRect(cell))), strip,
                     QRectF(side * tile, 0, side, side));
}

}  // namespace

BoardDrawing::BoardDrawing(QPixmap sprites, const GameState& state, QWidget& window,
                           BoardView& board, QLabel& redScore, QLabel& blueScore)
    : state_(state),
      board_(board),
      redScore_(redScore),
      blueScore_(blueScore),
      window_(window),
      SpriteBitmap(std::move(sprites)) {
  MakeCanvas();
}

void BoardDrawing::MakeCanvas() {
  const qreal ratio = window_.devicePixelRatioF();
  canvas_ = QPixmap(scale_.ToWindow(kClientSize) * ratio);
  canvas_.setDevicePixelRatio(ratio);
  canvas_.fill(Qt::transparent);
}

QPixmap BoardDrawing::SpriteStrip(ClientScale scale) {
  return LoadPicture(":/pict.png", scale.Halves());
}

void BoardDrawing::SetScale(ClientScale scale, QPixmap sprites) {
  scale_ = scale;
  SpriteBitmap = std::move(sprites);
  MakeCanvas();
  DrawBoard();
}

void BoardDrawing::DrawTile(int tile, int cell) {
  if (cell < 0 || cell >= kCells) return;
  {
    QPainter painter(&canvas_);
    CopyTile(painter, SpriteBitmap, scale_, tile, cell);
  }
  board_.RepaintArea(CellRect(cell));
}

void BoardDrawing::DrawBoard() {
  {
    QPainter painter(&canvas_);
    for (int cell = 0; cell < kCells; ++cell)
      CopyTile(painter, SpriteBitmap, scale_,
               TileOfCell(state_.Board[cell], cell == state_.Selected), cell);
  }
  board_.RepaintArea(BoardRect());
}

void BoardDrawing::ShowScores(int red, int blue) {
  redScore_.setText(QString::number(red));
  blueScore_.setText(QString::number(blue));
  // A bare number means nothing to a screen reader's listener; an unchanged one is not news.
  const auto name = [](QLabel& label, const QString& text) {
    if (label.accessibleName() != text) label.setAccessibleName(text);
  };
  name(redScore_, BoardTexts::Score(kRed, red));
  name(blueScore_, BoardTexts::Score(kBlue, blue));
}

}  // namespace morvane
