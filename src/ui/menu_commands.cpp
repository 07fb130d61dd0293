// The commands of the menu bar. A new game shows its own pointer; a dialog that closes leaves the
// pointer where it was, over a board that may have changed.
#include "about_box.h"
#include "champions/champions_dialog.h"
#include "champions/prompter.h"
#include "main_form.h"
#include "pointer_input.h"
#include "ui_main_form.h"

namespace morvane {

void TFormMain::MNewClick() {
  turns_->NewGame();
}

void TFormMain::MCampionsClick() {
  ShowChampions(this, store_);
  pointer_->ReevaluatePointer();
}

void TFormMain::MExitClick() {
  close();
}

void TFormMain::MTypeClick(QAction* sender) {
  if (sender == modeChecked_) return;
  // The group has moved the mark already; it moves only once the new game is set up.
  modeChecked_->setChecked(true);
  turns_->NewGame();
  sender->setChecked(true);
  modeChecked_ = sender;
}

void TFormMain::MLevelClick(QAction* sender) {
  const int level = static_cast<int>(ui_->MLevel->actions().indexOf(sender));
  if (level < 0 || level == State().Level) return;
  turns_->SetLevel(level);
  turns_->NewGame();
}

void TFormMain::MAboutClick() {
  TAboutBox box(this);
  CurrentPrompter().Exec(box);
  pointer_->ReevaluatePointer();
}

void TFormMain::MUndoClick() {}

void TFormMain::MRedoClick() {}

void TFormMain::MHintClick() {}

}  // namespace morvane
