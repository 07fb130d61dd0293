// The commands of the menu bar. A new game shows its own pointer; a dialog that closes leaves the
// pointer where it was, over a board that may have changed.
#include "about_box.h"
#include "aid_texts.h"
#include "board_announcements.h"
#include "board_texts.h"
#include "champions/champions_dialog.h"
#include "champions/prompter.h"
#include "how_to_play.h"
#include "main_form.h"
#include "pointer_input.h"
#include "turn_panel.h"
#include "turn_sequence.h"
#include "ui_main_form.h"

namespace morvane {

void TFormMain::MNewClick() {
  if (MayGiveUpGame()) turns_->NewGame();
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
  if (!MayGiveUpGame()) {
    // The mark goes back to the mode of the game that goes on.
    (turns_->NextMode() == PlayMode::TwoPlayers ? ui_->M2Players : ui_->M1Player1Computer)
        ->setChecked(true);
    return;
  }
  turns_->NewGame(mode);
}

void TFormMain::MLevelClick(QAction* sender) {
  const int level = static_cast<int>(ui_->MLevel->actions().indexOf(sender));
  if (level < 0 || level == turns_->State().Level) return;
  if (!MayGiveUpGame()) {
    ui_->MLevel->actions()[turns_->State().Level]->setChecked(true);
    return;
  }
  turns_->SetLevel(level);
  turns_->NewGame();
}

void TFormMain::MAboutClick() {
  TAboutBox box(this, BoardScale());
  CurrentPrompter().Exec(box);
  pointer_->RefreshHover();
}

void TFormMain::MHowToPlayClick() {
  THowToPlay box(this, BoardScale());
  CurrentPrompter().Exec(box);
  pointer_->RefreshHover();
}

void TFormMain::MUndoClick() {
  SayAidAnswer(turns_->Undo(), AidTexts::NothingToUndo());
}

void TFormMain::MRedoClick() {
  SayAidAnswer(turns_->Redo(), AidTexts::NothingToRedo());
}

void TFormMain::MHintClick() {
  SayAidAnswer(turns_->Hint(), QString());
}

// Refused, it changed nothing: the player hears and sees why.
void TFormMain::SayAidAnswer(AidAnswer answer, const QString& nothing) {
  QString why;
  switch (answer) {
    case AidAnswer::Done:
      return;
    case AidAnswer::Busy:
      why = turns_->Phase() == TurnPhase::PersonMoveShown ||
                    turns_->Phase() == TurnPhase::ComputerMoveShown
                ? BoardTexts::WaitForMove()
                : BoardTexts::WaitForComputer();
      break;
    case AidAnswer::Nothing:
      why = nothing;
      break;
    case AidAnswer::GameOver:
      why = AidTexts::NoHintGameOver();
      break;
  }
  announcements_->AnnounceRefusal(why);
  turnPanel_->ShowNotice(why);
  CurrentPrompter().Beep();
}

// A game under way is given up only when the player says so; No changes nothing.
bool TFormMain::MayGiveUpGame() {
  if (!aids_.askNewGame) return true;
  const TurnPhase phase = turns_->Phase();
  if (phase == TurnPhase::GameOver || phase == TurnPhase::NewGameDue) return true;
  if (turns_->History().Size() <= 1 && phase == TurnPhase::PersonToMove) return true;
  return CurrentPrompter().Confirm(this, AidTexts::NewGameCaption(), AidTexts::NewGameQuestion());
}

}  // namespace morvane
