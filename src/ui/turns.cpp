// From a move on the board to the next side's turn: the timer's steps, the end of a move, the
// end-of-turn test and the new game.
#include "animation.h"
#include "board_texts.h"
#include "board_view.h"
#include "champions/game_over.h"
#include "champions/prompter.h"
#include "game/rules.h"
#include "main_form.h"
#include "spoken_news.h"
#include "tiles.h"
#include "ui_main_form.h"

using namespace morvane;

void TFormMain::TimerTick() {
  GameState& s = state_;
  ++s.AnimStep;
  if (s.AnimStep == kAnimPause) return;
  if (s.AnimStep == kAnimFirstStep) {
    if (s.FromCell == kNoCell) {
      s.Selected = s.ToCell;
      s.Board[s.ToCell] = kBlue;
      s.AnimStep =
          kAnimMovePlaced;  // a clone has no second step; the next tick draws the first frame
    } else {
      s.Selected = s.FromCell;
    }
    DrawBoard();
    return;
  }
  if (s.AnimStep == kAnimMovePlaced) {
    s.Board[s.FromCell] = kEmpty;
    s.Selected = s.ToCell;
    s.Board[s.ToCell] = kBlue;
    DrawBoard();
    return;
  }
  // Setting the interval restarts the period, so the frames come every 100 ms from here.
  timer_.setInterval(kFramePeriod);
  const Window window = Window3x3(s.ToCell);
  const std::uint8_t mover = s.Board[s.ToCell];
  if (s.AnimStep >= kAnimCapturesDue) {
    for (int row = window.firstRow; row <= window.lastRow; ++row)
      for (int col = window.firstCol; col <= window.lastCol; ++col)
        if (s.Board[CellIndex(row, col)] != kEmpty) s.Board[CellIndex(row, col)] = mover;
    FinishMove();
    return;
  }
  bool drawn = false;
  for (int row = window.firstRow; row <= window.lastRow; ++row) {
    for (int col = window.firstCol; col <= window.lastCol; ++col) {
      const int cell = CellIndex(row, col);
      if (s.Board[cell] == kEmpty || s.Board[cell] == mover) continue;
      DrawTile(FrameTile(mover, s.AnimStep), cell);
      drawn = true;
    }
  }
  if (!drawn) FinishMove();  // nothing to turn over
}

void TFormMain::FinishMove() {
  timer_.stop();
  timer_.setInterval(kMovePeriod);
  state_.AnimStep = kAnimIdle;
  state_.Selected = kNoCell;
  DrawBoard();
  UpdateScores();
  if (!TwoPlayers() && state_.ComputerDue == 0) state_.Turn = kRed;
  AnnounceMove();
  RefreshHover();
  // The end-of-turn test comes first: it clears ComputerDue when the game is over.
  CheckGameOver();
  if (!TwoPlayers() && state_.ComputerDue == 1) {
    state_.ComputerDue = 0;
    StartSearch();
  }
}

void TFormMain::CheckGameOver() {
  if (SideCanMove(state_.Board, state_.Turn)) return;
  state_.ComputerDue = 0;
  if (TwoPlayers()) {
    CurrentPrompter().ShowMessage(this, tr("Game over!"));
  } else {
    // Ranks the result, enters a champion or shows "Game over!".
    RunGameOverAgainstComputer(this, store_, state_.Board, state_.Level);
  }
  NewGame();
  ReevaluatePointer();
}

void TFormMain::NewGame() {
  if (searching_) {
    // The search unwinds and SearchDone sets up the new game.
    state_.AbortSearch = 1;
    return;
  }
  // A move still being shown would go on over the new position: it stops here.
  timer_.stop();
  timer_.setInterval(kMovePeriod);
  state_.AnimStep = kAnimIdle;
  state_.ComputerDue = 0;
  SetUpNewGame();
}

void TFormMain::SetUpNewGame() {
  pressCell_ = kNoCell;
  SetInitialPosition(state_);
  ShowScores(2, 2);
  DrawBoard();
  ui_->Board->Announce(BoardTexts::NewGame(state_.Turn));
  news_->Say(BoardTexts::NewGame(state_.Turn));
}

void TFormMain::AnnounceMove() {
  TBoardView& board = *ui_->Board;
  const bool answerDue = !TwoPlayers() && state_.ComputerDue == 1;
  const MoveNews news = NewsOfMove(board.Announced(), state_.Board, state_.Turn, answerDue);
  board.Announce(news.description);
  news_->Say(news.spoken);
}
