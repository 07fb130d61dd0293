// The end of a game against the computer.
#pragma once

#include <QString>

#include "game/board.h"

class QWidget;

namespace morvane {

class SettingsStore;

// The message of a game that ends without a champion, in either mode.
QString GameOverText();

// Ranks the final position's result (`level` is the game's Level, 0 to 6). One that enters the
// ten best is entered under a name and the champions are shown; any other ends with `message`,
// "Game over!" unless the player asked for more. The board is left as it is; the caller starts
// the new game.
void RunGameOverAgainstComputer(QWidget* mainWindow, SettingsStore& store, const BoardCells& board,
                                int level, const QString& message = GameOverText());

}  // namespace morvane
