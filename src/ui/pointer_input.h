// The mouse: the cursor shows what a left click on the cell under it would do, and a click does
// it. Pointer positions are in the client area's pixels.
#pragma once

#include <QPoint>
#include <cstdint>

#include "game/game_state.h"
#include "play_options.h"

class QWidget;

namespace morvane {

class BoardDrawing;
class BoardView;
class TurnSequence;

class PointerInput {
 public:
  // The cursor is `clientArea`'s.
  PointerInput(TurnSequence& turns, PlayOptions options, BoardDrawing& drawing, BoardView& board,
               QWidget& clientArea);

  // No move is shown and the side to move is a person.
  bool InputLive() const;
  // The selected piece's cell, kNoCell for none.
  int Selection() const { return state_.Selected; }
  // What a left click on the cell would do now; haNone while input is not live.
  std::uint8_t ClickActionAt(int cell) const;

  void UpdateHover(int x, int y);
  void RefreshHover();
  // After a dialog the pointer may not have moved, but what lies under it may have changed.
  void ReevaluatePointer();
  // A new game is set up: a press before it counts for nothing, and so does a click until the
  // pointer moves.
  void NewGameSetUp();

  void FormMouseMove(int x, int y);
  void FormMouseDown(Qt::MouseButton button, int x, int y);
  void FormMouseUp(Qt::MouseButton button, int x, int y);

 private:
  void SetCursorEntry(int index);
  void PlaceMove();

  TurnSequence& turns_;
  GameState& state_;
  const PlayOptions options_;
  BoardDrawing& drawing_;
  BoardView& board_;
  QWidget& clientArea_;
  int hoverCell_ = kNoCell;  // where the pending action was found
  int pressCell_ = kNoCell;  // a left press of this live turn waiting for its release
};

}  // namespace morvane
