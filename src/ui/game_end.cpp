// The end of a game, which the turn sequence only tells: the window shows it and starts the next.
#include "champions/end_texts.h"
#include "champions/game_over.h"
#include "champions/prompter.h"
#include "main_form.h"
#include "pointer_input.h"
#include "turn_sequence.h"

namespace morvane {

// The final position stays on the board behind the dialogs; the timer is off and no search
// runs meanwhile. A game in which a turn was taken back or a hint shown never enters the
// champions table, and says so. With "Show whose turn" the message names the winner, and the
// final position stays until the player starts the next game.
void TFormMain::EndGame(const FinishedGame& game) {
  const PieceCounts counts = CountPieces(game.board);
  const bool showResult = aids_.showTurn;
  if (game.mode == PlayMode::TwoPlayers) {
    CurrentPrompter().ShowMessage(this, EndTexts::Message(counts.red, counts.blue, showResult, {}));
  } else if (const Unranked why{game.tookBack, game.hinted}; why.Any()) {
    CurrentPrompter().ShowMessage(this,
                                  EndTexts::Message(counts.red, counts.blue, showResult, why));
  } else {
    // Ranks the result, enters a champion or shows the message.
    RunGameOverAgainstComputer(this, store_, game.board, game.level,
                               EndTexts::Message(counts.red, counts.blue, showResult, {}));
  }
  if (!showResult) {
    turns_->NewGame();
    return;
  }
  ShowTurnPanel();
  pointer_->RefreshHover();
}

}  // namespace morvane
