// The commands of the menu bar.
#include "about_box.h"
#include "champions/champions_dialog.h"
#include "champions/prompter.h"
#include "main_form.h"
#include "ui_main_form.h"

void TFormMain::MNewClick() {
  NewGame();
  ReevaluatePointer();
}

void TFormMain::MCampionsClick() {
  ShowChampions(this, store_);
  ReevaluatePointer();
}

void TFormMain::MExitClick() {
  close();
}

void TFormMain::MTypeClick(QAction* sender) {
  if (sender == modeChecked_) return;
  // The group has moved the mark already; it moves only once the new game is set up.
  modeChecked_->setChecked(true);
  NewGame();
  sender->setChecked(true);
  modeChecked_ = sender;
  ReevaluatePointer();
}

void TFormMain::MLevelClick(QAction* sender) {
  const int level = static_cast<int>(ui_->MLevel->actions().indexOf(sender));
  if (level < 0 || level == state_.Level) return;
  state_.Level = static_cast<std::uint8_t>(level);
  NewGame();
  ReevaluatePointer();
}

void TFormMain::MAboutClick() {
  TAboutBox box(this);
  morvane::CurrentPrompter().Exec(box);
  ReevaluatePointer();
}
