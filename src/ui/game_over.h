// The end of a game against the computer.
#pragma once

class TFormMain;

namespace morvane {

// Shows the result and starts a new game.
void GameOverAgainstComputer(TFormMain& form);

}  // namespace morvane
