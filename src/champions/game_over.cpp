/*
 * Counts the final board and ranks the result against the stored table, then shows either the
 * message or the name box followed by the champions.
 */
#include "game_over.h"

#include <QCoreApplication>

#include "champions/champions_dialog.h"
#include "champions/champions_storage.h"
#include "champions/prompter.h"
#include "champions/record_box.h"
#include "game/game_state.h"

namespace morvane {

QString GameOverText() {
  return QCoreApplication::translate("morvane::GameOver", "Game over!");
}

void RunGameOverAgainstComputer(QWidget* mainWindow, SettingsStore& store, const BoardCells& board,
                                int level, const QString& message) {
  const PieceCounts counts = CountPieces(board);
  // The table's levels start at 1, so a game at Level 6 is ranked as 7.
  const TRecordInfo info{static_cast<std::int8_t>(counts.red),
                         static_cast<std::int8_t>(counts.blue),
                         static_cast<std::int8_t>(level + 1)};
  // With no stored table the result is ranked against an empty one.
  if (!RankOf(LoadChampions(store).value_or(TableBytes{}), info)) {
    CurrentPrompter().ShowMessage(mainWindow, message);
    return;
  }
  int entered = QDialog::Rejected;
  {
    // The block destroys the name box before the champions dialog opens.
    TRecordBox box(store, info, mainWindow);
    entered = CurrentPrompter().Exec(box);
  }
  if (entered == QDialog::Accepted) ShowChampions(mainWindow, store);
}

}  // namespace morvane
