// The end of a game, which the turn sequence only tells: the window shows it and starts the next.
#include "champions/game_over.h"
#include "champions/prompter.h"
#include "main_form.h"
#include "turn_sequence.h"

namespace morvane {

// The final position stays on the board behind the dialogs; the timer is off and no search
// runs meanwhile.
void TFormMain::EndGame(const FinishedGame& game) {
  if (game.mode == PlayMode::TwoPlayers) {
    CurrentPrompter().ShowMessage(this, GameOverText());
  } else {
    // Ranks the result, enters a champion or shows "Game over!".
    RunGameOverAgainstComputer(this, store_, game.board, game.level);
  }
  turns_->NewGame();
}

}  // namespace morvane
