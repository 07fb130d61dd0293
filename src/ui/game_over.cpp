#include "game_over.h"

#include "champions/prompter.h"
#include "main_form.h"

namespace morvane {

// The champions table takes over here once it is wired in; until then it ends like two players.
void GameOverAgainstComputer(TFormMain& form) {
  CurrentPrompter().ShowMessage(&form, "Game over!");
  form.NewGame();
}

}  // namespace morvane
