// The board and the scores as the player sees them: tiles of the sprite strip go into a back
// buffer of the client area and show at once; the board's paint event copies from it. It draws
// what it is asked to and tells no one.
#pragma once

#include <QPixmap>

#include "client_scale.h"
#include "game/game_state.h"

class QLabel;
class QWidget;

namespace morvane {

class BoardView;

class BoardDrawing {
 public:
  // `sprites` is the strip as LoadPicture reads it (SpriteStrip()); the buffer is made for the
  // density of `window`'s screen.
  BoardDrawing(QPixmap sprites, const GameState& state, QWidget& window, BoardView& board,
               QLabel& redScore, QLabel& blueScore);

  // The sprite strip, for the density of the application's screens at the board's size.
  static QPixmap SpriteStrip(ClientScale scale = {});

  // The client area in the window's pixels.
  const QPixmap& Canvas() const { return canvas_; }
  // Draws from now on at another size of the board, with `sprites` drawn for it
  // (SpriteStrip(scale)), and draws the board afresh.
  void SetScale(ClientScale scale, QPixmap sprites);

  void DrawTile(int tile, int cell);
  void DrawBoard();
  void ShowScores(int red, int blue);

 private:
  const GameState& state_;
  BoardView& board_;
  QLabel& redScore_;
  QLabel& blueScore_;
  void MakeCanvas();

  QWidget& window_;
  ClientScale scale_;
  QPixmap SpriteBitmap;
  QPixmap canvas_;  // the client area as last drawn
};

}  // namespace morvane
