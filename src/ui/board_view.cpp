/*
 * Shows the board's part of a shared back buffer, draws the marks and the keyboard cursor's frame
 * over it, and turns key presses into signals. Cells start in the client area's classic
 * coordinates, are scaled to window pixels and then shifted by pos() into the widget's own;
 * CellUnder goes the other way. Members are changed before a repaint is asked for, since repaint
 * can run paintEvent at once and that reads `marks_`, `keyCell_` and `keyFrameShown_`.
 */
#include "board_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "board_geometry.h"

namespace morvane {

namespace {

// The keyboard cursor's frame: a light band between two dark lines, so it reads on the green of
// an empty cell as on either colour of piece.
constexpr int kFrameInset = 1;
constexpr int kFrameLine = 1;
constexpr int kFrameBand = 3;
const QColor kFrameDark(20, 20, 20);
const QColor kFrameLight(255, 214, 0);

// Classic rectangles of the client area, filled in the board's own pixels at the board's size.
class ScaledFill {
 public:
  ScaledFill(QPainter& painter, ClientScale scale, QPoint origin)
      : painter_(painter), scale_(scale), origin_(origin) {}
  void Fill(const QRect& classic, const QColor& colour) {
    // Scaled first and shifted after: the origin is the widget's position, already in window
    // pixels.
    painter_.fillRect(scale_.ToWindow(classic).translated(-origin_), colour);
  }

 private:
  QPainter& painter_;
  ClientScale scale_;
  QPoint origin_;
};

// Fills a ring `width` pixels wide just inside `outer`.
void FillRing(ScaledFill& fill, const QRect& outer, int width, const QColor& colour) {
  // The four strips do not overlap: the side ones span only the inner height. QRect's right and
  // bottom are the last pixel inside, hence the + 1: a 32 by 32 `outer` at 0,0 with `width` 3 has
  // inner.bottom() at 28, and the lower strip covers 29 to 31.
  const QRect inner = outer.adjusted(width, width, -width, -width);
  fill.Fill(QRect(outer.left(), outer.top(), outer.width(), width), colour);
  fill.Fill(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
  fill.Fill(QRect(outer.left(), inner.top(), width, inner.height()), colour);
  fill.Fill(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

void DrawKeyFrame(ScaledFill fill, int cell) {
  QRect ring = CellRect(cell).adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
  FillRing(fill, ring, kFrameLine, kFrameDark);
  ring.adjust(kFrameLine, kFrameLine, -kFrameLine, -kFrameLine);
  FillRing(fill, ring, kFrameBand, kFrameLight);
  ring.adjust(kFrameBand, kFrameBand, -kFrameBand, -kFrameBand);
  FillRing(fill, ring, kFrameLine, kFrameDark);
}

}  // namespace

BoardView::BoardView(QWidget* parent) : MouseArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAccessibleName(tr("Board"));
}

// Only the pointers are kept, so the canvas and the state must stay alive while the board uses
// them, or be replaced by another call.
void BoardView::Attach(const QPixmap* canvas, const GameState* state, ClickAction clickAction) {
  canvas_ = canvas;
  state_ = state;
  clickAction_ = std::move(clickAction);
}

HoverActionCode BoardView::ClickActionAt(int cell) const {
  return clickAction_ ? clickAction_(cell) : haNone;
}

void BoardView::RepaintArea(const QRect& area) {
  repaint(Scale().ToWindow(area).translated(-pos()));
}

QRect BoardView::CellPlace(int cell) const {
  return Scale().ToWindow(CellRect(cell)).translated(-pos());
}

int BoardView::CellUnder(QPoint at) const {
  const QPoint classic = Scale().ToClassic(at + pos());
  return CellAt(classic.x(), classic.y());
}

void BoardView::RepaintCell(int cell) {
  repaint(CellPlace(cell));
}

void BoardView::SetMarks(const BoardMarks& marks) {
  if (marks == marks_) return;
  const std::array<bool, kCells> changed = MarkedCellsChanged(marks_, marks);
  marks_ = marks;
  QRegion cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (changed[cell]) cells += CellPlace(cell);
  repaint(cells);
}

void BoardView::paintEvent(QPaintEvent* event) {
  if (!canvas_) return;
  const QRect area = event->rect() & rect();
  if (area.isEmpty()) return;
  QPainter painter(this);
  // The source rectangle is in the pixmap's device pixels: with pos() at x 10 and a ratio of 2,
  // the widget's x 5 is read from x 30.
  const qreal ratio = canvas_->devicePixelRatio();
  const QRectF source(area.translated(pos()));
  painter.drawPixmap(QRectF(area), *canvas_,
                     QRectF(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                            source.height() * ratio));
  // The marks are drawn in board units: cells of the classic size, scaled to the board's.
  painter.save();
  painter.scale(Scale().Factor(), Scale().Factor());
  DrawMarks(painter, marks_);
  painter.restore();
  // Drawn after the restore, since ScaledFill does its own scaling and would otherwise be scaled
  // twice.
  if (keyFrameShown_ && area.intersects(CellPlace(keyCell_)))
    DrawKeyFrame(ScaledFill(painter, Scale(), pos()), keyCell_);
}

// A step past an edge is clamped: from column 0 with `cols` at -1 the cell stays the same, and the
// frame is still shown but KeyCellMoved is not emitted.
void BoardView::MoveKeyCell(int rows, int cols) {
  const int row = std::clamp(RowOf(keyCell_) + rows, 0, kSize - 1);
  const int col = std::clamp(ColOf(keyCell_) + cols, 0, kSize - 1);
  const int cell = CellIndex(row, col);
  const bool moved = cell != keyCell_;
  if (moved) {
    const int old = keyCell_;
    // Changed before the old cell is repainted, so that the frame is not drawn there again.
    keyCell_ = cell;
    if (keyFrameShown_) RepaintCell(old);
  }
  ShowKeyFrame();
  if (moved) emit KeyCellMoved();
}

void BoardView::ShowKeyFrame() {
  keyFrameShown_ = true;
  RepaintCell(keyCell_);
}

void BoardView::HideKeyFrame() {
  if (!keyFrameShown_) return;
  keyFrameShown_ = false;
  RepaintCell(keyCell_);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  // With a modifier held a key belongs to the menu's short-cuts, not to the board.
  if (event->modifiers() & ~Qt::KeypadModifier) {
    MouseArea::keyPressEvent(event);
    return;
  }
  // Only signals go out here; the cursor itself moves when MoveKeyCell is called.
  switch (event->key()) {
    case Qt::Key_Left:
      emit ArrowPressed(0, -1);
      break;
    case Qt::Key_Right:
      emit ArrowPressed(0, 1);
      break;
    case Qt::Key_Up:
      emit ArrowPressed(-1, 0);
      break;
    case Qt::Key_Down:
      emit ArrowPressed(1, 0);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit ActivatePressed(event->key() == Qt::Key_Space);
      break;
    case Qt::Key_Escape:
      emit EscapePressed();
      break;
    case Qt::Key_S:
      emit StatePressed();
      break;
    default:
      MouseArea::keyPressEvent(event);
  }
}

void BoardView::focusInEvent(QFocusEvent* event) {
  MouseArea::focusInEvent(event);
  emit FocusEntered();
}

}  // namespace morvane
