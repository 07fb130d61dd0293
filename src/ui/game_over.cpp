/*
 * Hands over the finished board and level first, then has the form start afresh.
 */
#include "game_over.h"

#include "champions/game_over.h"
#include "main_form.h"

namespace morvane {

void GameOverAgainstComputer(TFormMain& form) {
  RunGameOverAgainstComputer(&form, form.Store(), form.State().Board, form.State().Level);
  form.NewGame();
}

}  // namespace morvane
