// Where the cells lie: in the board widget's own pixels and in the client area's, where the board's
// top left corner is (120, 1). Drawing, the pointer, the keys and the accessible table all ask
// here.
#pragma once

#include <QPoint>
#include <QRect>

#include "game/board.h"
#include "tiles.h"

namespace morvane {

constexpr int kBoardLeft = 120;
constexpr int kBoardTop = 1;
constexpr int kBoardSide = kTileSize * kSize;

// In the board's own pixels.
inline QRect CellSquare(int cell) {
  return QRect(kTileSize * ColOf(cell), kTileSize * RowOf(cell), kTileSize, kTileSize);
}

// The cell under a point of the board's own pixels; kNoCell off the board.
inline int CellOfBoardPoint(QPoint at) {
  if (at.x() < 0 || at.x() >= kBoardSide || at.y() < 0 || at.y() >= kBoardSide) return kNoCell;
  return CellIndex(at.y() / kTileSize, at.x() / kTileSize);
}

// In the client area's pixels.
constexpr QPoint kBoardOrigin(kBoardLeft, kBoardTop);

inline QRect BoardRect() {
  return QRect(kBoardOrigin, QSize(kBoardSide, kBoardSide));
}

inline QRect CellRect(int cell) {
  return CellSquare(cell).translated(kBoardOrigin);
}

// The cell under the client point (x, y); kNoCell off the board.
inline int CellAt(int x, int y) {
  return CellOfBoardPoint(QPoint(x, y) - kBoardOrigin);
}

inline QPoint CellCentre(int cell) {
  return CellRect(cell).topLeft() + QPoint(kTileSize / 2, kTileSize / 2);
}

}  // namespace morvane
