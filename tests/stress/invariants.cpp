/*
 * Compares the state of a running game with the window that shows it, for the stress tests. Each
 * check stops at the first mismatch and returns it as a sentence, so later tests can build on what
 * earlier ones established. CheckInvariants also holds while a move is shown, because it skips
 * what is settled only between moves; CheckFreshGame is stricter and expects a game that has just
 * been set up.
 */
#include "invariants.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "common/form_parts.h"
#include "game/game_state.h"
#include "ui/animation.h"
#include "ui/main_form.h"

namespace morvane::stress {

using test::Parts;

namespace {

// An action that is not found counts as unchecked. The index of the last checked name goes to
// *which, which stays untouched when none is checked, so it identifies the choice only when the
// result is 1.
int CheckedCount(TFormMain& form, std::initializer_list<const char*> names, int* which) {
  int checked = 0;
  int index = 0;
  for (const char* name : names) {
    const QAction* action = form.findChild<QAction*>(name);
    if (action && action->isChecked()) {
      ++checked;
      *which = index;
    }
    ++index;
  }
  return checked;
}

// A missing label yields a text that can equal no score, so the comparison fails and the score
// report names the label.
QString Label(TFormMain& form, const char* name) {
  const QLabel* label = form.findChild<QLabel*>(name);
  return label ? label->text() : QString("(no label %1)").arg(name);
}

}  // namespace

bool MoveFinished(TFormMain& form) {
  return Parts(form).State().AnimStep == kAnimIdle && !Parts(form).Timer().isActive();
}

QString CheckInvariants(TFormMain& form) {
  const GameState& s = Parts(form).State();
  for (int cell = 0; cell < kCells; ++cell)
    if (s.Board[cell] > kBlue) return QString("cell %1 holds %2").arg(cell).arg(int(s.Board[cell]));
  const PieceCounts counts = CountPieces(s.Board);
  if (counts.red + counts.blue > kCells)
    return QString("%1 red and %2 blue pieces").arg(counts.red).arg(counts.blue);
  if (s.Turn != kRed && s.Turn != kBlue) return QString("Turn is %1").arg(int(s.Turn));
  // This range test must come before the next one, which uses Selected as an index into Board.
  if (s.Selected != kNoCell && (s.Selected < 0 || s.Selected >= kCells))
    return QString("Selected is %1").arg(int(s.Selected));
  // The turn passes to the other side while the move is still shown, so the owner of the selected
  // cell is compared only once the move has finished.
  if (s.Selected != kNoCell && MoveFinished(form) && s.Board[s.Selected] != s.Turn)
    return QString("selected cell %1 does not hold a piece of the side to move").arg(s.Selected);
  if (s.AnimStep < 0 || s.AnimStep > 10) return QString("AnimStep is %1").arg(int(s.AnimStep));
  if (s.Level > 6) return QString("Level is %1").arg(int(s.Level));

  int level = -1;
  if (CheckedCount(form,
                   {"MLevel1", "MLevel2", "MLevel3", "MLevel4", "MLevel5", "MLevel6", "MLevel7"},
                   &level) != 1)
    return "not exactly one level is checked";
  // Both count from 0: with MLevel3 checked, level is 2 and Level must be 2 as well.
  if (level != s.Level)
    return QString("MLevel%1 is checked, Level is %2").arg(level + 1).arg(int(s.Level));
  int mode = -1;
  if (CheckedCount(form, {"M1Player1Computer", "M2Players"}, &mode) != 1)
    return "not exactly one play mode is checked";

  // Between moves against the computer, Blue to move means the worker has the board; nothing else
  // may search.
  if (MoveFinished(form) && !Parts(form).TwoPlayers() && s.AbortSearch == 0 &&
      Parts(form).Searching() != (s.Turn == kBlue))
    return Parts(form).Searching() ? "the worker searches while Red is to move"
                                   : "Blue is to move and nobody searches";

  // The labels may lag behind the board while a move is shown, so they are compared only between
  // moves, as plain decimal text.
  if (MoveFinished(form)) {
    const QString red = QString::number(counts.red);
    const QString blue = QString::number(counts.blue);
    if (Label(form, "LRedRat") != red || Label(form, "LBlueRat") != blue)
      return QString("scores show %1 : %2, the board has %3 : %4")
          .arg(Label(form, "LRedRat"), Label(form, "LBlueRat"), red, blue);
  }
  return {};
}

QString CheckFreshGame(TFormMain& form) {
  const GameState& s = Parts(form).State();
  GameState initial;
  SetInitialPosition(initial);
  if (s.Board != initial.Board) return "the board is not the initial position";
  if (s.Turn != kRed) return "Blue is to move in a new game";
  if (s.Selected != kNoCell) return QString("cell %1 is selected in a new game").arg(s.Selected);
  if (!MoveFinished(form)) return "a move is still shown after the new game";
  if (s.ComputerDue != 0) return "the computer is due in a new game";
  // AbortSearch stays raised until an aborted search has handed back, so a caller that interrupts
  // a search must wait for that before checking.
  if (s.AbortSearch != 0) return "AbortSearch is still raised in a new game";
  if (Parts(form).Searching()) return "the worker is still searching in a new game";
  if (Label(form, "LRedRat") != "2" || Label(form, "LBlueRat") != "2")
    return "the scores of a new game are not 2 : 2";
  return {};
}

}  // namespace morvane::stress
