#include "board_marks.h"

#include <QPainterPath>

#include "board_geometry.h"
#include "game/rules.h"

namespace morvane {

namespace {

// Light ink with a dark edge, so a mark reads on the green of an empty cell as on either colour
// of piece. The hint's ink differs from the other marks'.
const QColor kEdge(20, 20, 20, 220);
const QColor kInk(255, 245, 200);
const QColor kHintInk(0, 220, 255);

constexpr qreal kEdgeWidth = 3.5;
constexpr qreal kInkWidth = 1.75;

bool CanJumpFrom(const BoardCells& board, int cell) {
  const Window w = Window5x5(cell);
  for (int r = w.firstRow; r <= w.lastRow; ++r)
    for (int c = w.firstCol; c <= w.lastCol; ++c)
      if (board[CellIndex(r, c)] == kEmpty && Distance(cell, CellIndex(r, c)) == 2) return true;
  return false;
}

QPointF Centre(int cell) {
  return QRectF(CellSquare(cell)).center();
}

// A path stroked twice: the dark edge, then the light ink over it.
void Stroke(QPainter& painter, const QPainterPath& path, const QColor& ink,
            Qt::PenStyle style = Qt::SolidLine) {
  QPen edge(kEdge, kEdgeWidth, style, Qt::FlatCap, Qt::MiterJoin);
  QPen light(ink, kInkWidth, style, Qt::FlatCap, Qt::MiterJoin);
  if (style != Qt::SolidLine) {
    // The same dashes in both pens' units.
    edge.setDashPattern({2.0, 1.6});
    light.setDashPattern({2.0 * kEdgeWidth / kInkWidth, 1.6 * kEdgeWidth / kInkWidth});
  }
  painter.strokePath(path, edge);
  painter.strokePath(path, light);
}

void DrawLegal(QPainter& painter, int cell, CellMark mark) {
  const QPointF centre = Centre(cell);
  QPainterPath path;
  switch (mark) {
    case CellMark::None:
      return;
    case CellMark::CloneTo: {
      // A filled dot: the board gains a piece here.
      QPainterPath dot;
      dot.addEllipse(centre, 4.5, 4.5);
      painter.fillPath(dot, kEdge);
      QPainterPath inner;
      inner.addEllipse(centre, 3.0, 3.0);
      painter.fillPath(inner, kInk);
      return;
    }
    case CellMark::JumpTo:
      // A ring: the piece lands here and leaves its cell.
      path.addEllipse(centre, 6.5, 6.5);
      break;
    case CellMark::Piece:
      // A ring round the piece's edge.
      path.addEllipse(centre, 17.0, 17.0);
      break;
  }
  Stroke(painter, path, kInk);
}

// Corner brackets of a cell: solid for a move's destination, dashed for a jump's source.
QPainterPath Corners(int cell) {
  const QRectF square = QRectF(CellSquare(cell)).adjusted(3, 3, -3, -3);
  constexpr qreal kArm = 9;
  QPainterPath path;
  const QPointF corners[] = {square.topLeft(), square.topRight(), square.bottomRight(),
                             square.bottomLeft()};
  for (int i = 0; i < 4; ++i) {
    const QPointF at = corners[i];
    const qreal dx = i == 0 || i == 3 ? kArm : -kArm;
    const qreal dy = i < 2 ? kArm : -kArm;
    path.moveTo(at + QPointF(dx, 0));
    path.lineTo(at);
    path.lineTo(at + QPointF(0, dy));
  }
  return path;
}

QPainterPath Square(int cell) {
  QPainterPath path;
  path.addRect(QRectF(CellSquare(cell)).adjusted(4, 4, -4, -4));
  return path;
}

void DrawMove(QPainter& painter, const Move& move, bool hint) {
  const QColor ink = hint ? kHintInk : kInk;
  if (move.to >= 0 && move.to < kCells)
    Stroke(painter, hint ? Square(move.to) : Corners(move.to), ink);
  if (move.from >= 0 && move.from < kCells)
    Stroke(painter, hint ? Square(move.from) : Corners(move.from), ink, Qt::DashLine);
}

}  // namespace

std::array<CellMark, kCells> LegalMarks(const GameState& state, const ClickActionAt& clickAction) {
  std::array<CellMark, kCells> marks{};
  for (int cell = 0; cell < kCells; ++cell) {
    switch (clickAction(cell)) {
      case haClone:
        marks[cell] = CellMark::CloneTo;
        break;
      case haJump:
        marks[cell] = CellMark::JumpTo;
        break;
      case haSelect:
        // Another own piece is only another choice of source: it is not marked while one is
        // selected.
        if (state.Selected == kNoCell ? CanJumpFrom(state.Board, cell) : cell == state.Selected)
          marks[cell] = CellMark::Piece;
        break;
      case haNone:
        break;
    }
  }
  return marks;
}

void DrawMarks(QPainter& painter, const BoardMarks& marks) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (int cell = 0; cell < kCells; ++cell) DrawLegal(painter, cell, marks.legal[cell]);
  if (marks.last) DrawMove(painter, *marks.last, false);
  if (marks.hint) DrawMove(painter, *marks.hint, true);
  painter.restore();
}

std::array<bool, kCells> MarkedCellsChanged(const BoardMarks& a, const BoardMarks& b) {
  std::array<bool, kCells> changed{};
  for (int cell = 0; cell < kCells; ++cell) changed[cell] = a.legal[cell] != b.legal[cell];
  const auto note = [&changed](const std::optional<Move>& x, const std::optional<Move>& y) {
    if (x == y) return;
    for (const std::optional<Move>& move : {x, y}) {
      if (!move) continue;
      if (move->to >= 0 && move->to < kCells) changed[move->to] = true;
      if (move->from >= 0 && move->from < kCells) changed[move->from] = true;
    }
  };
  note(a.last, b.last);
  note(a.hint, b.hint);
  return changed;
}

}  // namespace morvane
