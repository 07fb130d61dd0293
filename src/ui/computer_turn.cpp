// The computer's answer: a job for the worker, and its result back on the GUI thread.
#include "main_form.h"

using namespace morvane;

void TFormMain::StartSearch() {
  // The worker arrives with the search thread.
}

void TFormMain::SearchDone(const SearchOutcome& outcome) {
  if (closed_) return;
  searching_ = false;
  if (state_.AbortSearch) {
    SetUpNewGame();
    state_.AbortSearch = 0;
    return;
  }
  state_.FromCell = outcome.FromCell;
  state_.ToCell = outcome.ToCell;
  if (QuickPlay()) {
    state_.AnimStep = 9;
    if (state_.FromCell != kNoCell) state_.Board[state_.FromCell] = kEmpty;
    state_.Selected = state_.ToCell;
    state_.Board[state_.ToCell] = kBlue;
    DrawBoard();
  }
  timer_.start();
}
