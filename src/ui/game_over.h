// The end of a game against the computer.
#pragma once

class TFormMain;

namespace morvane {

// Ranks the result, enters a champion or shows "Game over!", then starts a new game.
void GameOverAgainstComputer(TFormMain& form);

}  // namespace morvane
