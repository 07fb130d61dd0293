// The computer's answer: a job for the worker, and its result back on the GUI thread.
#include <QMetaObject>
#include <memory>

#include "animation.h"
#include "main_form.h"
#include "search/fast_search.h"

using namespace morvane;

void TFormMain::CreateWorker() {
  // Made once: its table is allocated with it and reused by every search, on the worker's thread.
  auto search = std::make_shared<FastSearch>(state_.AbortSearch);
  // The outcome comes back as a queued call: the worker never waits for the GUI thread, and a
  // call still queued when the window goes is dropped with it.
  worker_ = std::make_unique<TThreadCalc>(
      state_.AbortSearch,
      [this](const SearchOutcome& outcome) {
        QMetaObject::invokeMethod(
            this, [this, outcome] { SearchDone(outcome); }, Qt::QueuedConnection);
      },
      [search](const BoardCells& board, int side, int level, const std::atomic<std::uint8_t>&) {
        return search->Run(board, side, level);
      });
}

void TFormMain::StartSearch() {
  searching_ = worker_->StartSearch(state_.Board, state_.Turn, state_.Level);
}

void TFormMain::SearchDone(const SearchOutcome& outcome) {
  if (closed_) return;
  searching_ = false;
  if (state_.AbortSearch) {
    SetUpNewGame();
    state_.AbortSearch = 0;
    ReevaluatePointer();
    return;
  }
  state_.FromCell = outcome.FromCell;
  state_.ToCell = outcome.ToCell;
  if (QuickPlay()) {
    state_.AnimStep = kAnimCapturesDue;
    if (state_.FromCell != kNoCell) state_.Board[state_.FromCell] = kEmpty;
    state_.Selected = state_.ToCell;
    state_.Board[state_.ToCell] = kBlue;
    DrawBoard();
  }
  timer_.start();
}
