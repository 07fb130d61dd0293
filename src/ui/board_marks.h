// The aids' marks over the board's tiles: where a click acts now, the last move's cells and the
// hint's. Drawn as outlines in the board's own units (a cell is kTileSize wide), so that a painter
// scaled to a larger board draws them crisp at its size.
#pragma once

#include <QPainter>
#include <array>
#include <functional>
#include <optional>

#include "game/game_state.h"
#include "game/moves.h"

namespace morvane {

enum class CellMark : std::uint8_t {
  None,
  CloneTo,  // an empty cell a clone reaches
  JumpTo,   // an empty cell the selected piece jumps to
  Piece,    // a piece that can jump, or the selected one, which a click drops
};

struct BoardMarks {
  std::array<CellMark, kCells> legal{};
  std::optional<Move> last;
  std::optional<Move> hint;
  bool operator==(const BoardMarks&) const = default;
};

// What a left click on a cell does now; haNone everywhere while the player cannot move.
using ClickActionAt = std::function<HoverActionCode(int cell)>;

// Every cell where a click now acts: with a piece selected, its jumps and the piece itself (a
// click there drops it); otherwise the clones and the pieces that can jump.
std::array<CellMark, kCells> LegalMarks(const GameState& state, const ClickActionAt& clickAction);

// Draws what `marks` holds; nothing for a cell without a mark. `painter` maps board units to
// the device.
void DrawMarks(QPainter& painter, const BoardMarks& marks);

// The cells a change between `a` and `b` draws anew.
std::array<bool, kCells> MarkedCellsChanged(const BoardMarks& a, const BoardMarks& b);

}  // namespace morvane
