// The commands of the menu bar. A new game shows its own pointer; a dialog that closes leaves the
// pointer where it was, over a board that may have changed.
#include "about_box.h"
#include "champions/champions_dialog.h"
#include "champions/prompter.h"
#include "main_form.h"
#include "pointer_input.h"
#include "turn_sequence.h"
#include "ui_main_form.h"

namespace morvane {

void TFormMain::MNewClick() {
  turns_->NewGame();
}

void TFormMain::MCampionsClick() {
  ShowChampions(this, store_);
  pointer_->RefreshHover();
}

void TFormMain::MExitClick() {
  close();
}

// The group has moved the mark as the item was chosen, and the new game is given its mode: while
// a search unwinds, the mark shows at once the mode of the game set up after it.
void TFormMain::MTypeClick(QAction* sender) {
  const PlayMode mode = sender == ui_->M2Players ? PlayMode::TwoPlayers : PlayMode::AgainstComputer;
  if (mode == turns_->NextMode()) return;
  turns_->NewGame(mode);
}

void TFormMain::MLevelClick(QAction* sender) {
  const int level = static_cast<int>(ui_->MLevel->actions().indexOf(sender));
  if (level < 0 || level == turns_->State().Level) return;
  turns_->SetLevel(level);
  turns_->NewGame();
}

void TFormMain::MAboutClick() {
  TAboutBox box(this);
  CurrentPrompter().Exec(box);
  pointer_->RefreshHover();
}

void TFormMain::MUndoClick() {}

void TFormMain::MRedoClick() {}

void TFormMain::MHintClick() {}

}  // namespace morvane
