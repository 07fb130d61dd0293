// The main window: the score panel, the board and the menu. It builds the parts that run the
// game and connects them, and shows the end of each game; the menu's handlers keep their own
// names.
#pragma once

#include <QMainWindow>
#include <memory>

#include "aid_choices.h"
#include "client_scale.h"
#include "game/moves.h"
#include "store/settings_store.h"
#include "turn_phase.h"

namespace Ui {
class TFormMain;
}

namespace morvane {

namespace test {
class FormParts;
}

class BoardAnnouncements;
class BoardDrawing;
class BoardSizeMenu;
class BoardView;
class KeyInput;
class PointerInput;
class SpokenNews;
class TurnPanel;
class TurnSequence;
class WindowSettings;

class TFormMain : public QMainWindow {
  Q_OBJECT

 public:
  // Pixels by which a side name's ink may pass its label's right edge.
  static constexpr int kSideNameOverhang = 1;

  // Throws StartupError when the settings store cannot be opened or written.
  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  // Menu commands.
  void MNewClick();
  void MCampionsClick();
  void MExitClick();
  void MTypeClick(QAction* sender);
  void MLevelClick(QAction* sender);
  void MAboutClick();
  void MHowToPlayClick();
  void MUndoClick();
  void MRedoClick();
  void MHintClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The window tests reach the parts through it (tests/common/form_parts.h).
  friend class test::FormParts;

  void SetWindowFont();
  void SetUpWindow();
  void FitSideNames();
  void ConnectMenu();
  void ConnectTurns();
  void ConnectBoard();
  // The game's end: the message or the champions' dialogs, then the next game.
  void EndGame(const FinishedGame& game);
  void RestoreSettings();
  void SetUpBoardSizes();
  ClientScale BoardScale() const;
  void ApplyBoardSize(BoardSize size);
  void KeepOnScreen();
  void ConnectAids();
  void RestoreAids();
  // The player changed an aid: it is saved at once, and only then.
  void ChangeAid(bool AidChoices::*aid, bool on);
  void SaveAids();
  // The marks over the board for the game's state and the aids chosen.
  void ShowMarks();
  // Whose turn it is beside the scores, while that aid is chosen.
  void ShowTurnPanel();
  // Undo, Redo and Hint stay enabled, so that their short-cuts always answer: what they could
  // not do is said.
  void SayAidAnswer(AidAnswer answer, const QString& nothing);
  // With "Ask before a new game": true once the player agreed to give up the game under way.
  bool MayGiveUpGame();
  // What a reader is told after a turn taken back or put back.
  void AnnounceRestored(bool undone);
  void FormClose();

  std::unique_ptr<Ui::TFormMain> ui_;
  SettingsStore store_;
  std::unique_ptr<SpokenNews> news_;
  std::unique_ptr<TurnSequence> turns_;
  std::unique_ptr<BoardAnnouncements> announcements_;
  std::unique_ptr<BoardDrawing> drawing_;
  std::unique_ptr<PointerInput> pointer_;
  std::unique_ptr<KeyInput> keys_;
  std::unique_ptr<WindowSettings> settings_;
  BoardSizeMenu* boardSizes_ = nullptr;
  std::unique_ptr<TurnPanel> turnPanel_;
  AidChoices aids_;  // as saved, or as the player last chose
  bool closed_ = false;
  bool iconInstalled_ = false;
};

}  // namespace morvane
