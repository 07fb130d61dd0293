// The main window: the score panel, the board and the menu. It builds the parts that run the
// game and connects them; the menu's handlers keep their own names.
#pragma once

#include <QMainWindow>
#include <memory>

#include "aid_choices.h"
#include "champions/settings_store.h"
#include "game/game_state.h"
#include "turn_sequence.h"

namespace Ui {
class TFormMain;
}

namespace morvane {

class BoardAnnouncements;
class BoardDrawing;
class BoardView;
class KeyInput;
class PointerInput;
class SpokenNews;
class TurnPanel;
class WindowSettings;

class TFormMain : public QMainWindow {
  Q_OBJECT

 public:
  // Pixels by which a side name's ink may pass its label's right edge.
  static constexpr int kSideNameOverhang = 1;

  // Throws StartupError when the settings store cannot be opened or written.
  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  const GameState& State() const;
  TurnSequence& Turns() { return *turns_; }
  const QTimer& Timer() const;
  bool Searching() const;
  SettingsStore& Store() { return store_; }
  QWidget* ClientArea() const;
  BoardView* BoardWidget() const;
  BoardDrawing& Drawing() { return *drawing_; }
  BoardAnnouncements& Announcements() { return *announcements_; }
  const TurnPanel& Panel() const { return *turnPanel_; }

  bool TwoPlayers() const;
  bool QuickPlay() const;
  // The aids as the Options menu's check marks hold them.
  const AidChoices& Aids() const { return aids_; }

  // Menu commands.
  void MNewClick();
  void MCampionsClick();
  void MExitClick();
  void MTypeClick(QAction* sender);
  void MLevelClick(QAction* sender);
  void MAboutClick();
  void MUndoClick();
  void MRedoClick();
  void MHintClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetWindowFont();
  void SetUpWindow();
  void FitSideNames();
  void ConnectMenu();
  void ConnectTurns();
  void ConnectBoard();
  void LoadResources();
  void RestoreSettings();
  void ConnectAids();
  void RestoreAids();
  // The player changed an aid: it is saved at once, and only then.
  void ChangeAid(bool AidChoices::*aid, bool on);
  void SaveAids();
  // The marks over the board for the game's state and the aids chosen.
  void ShowMarks();
  // Whose turn it is beside the scores, while that aid is chosen.
  void ShowTurnPanel();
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
  std::unique_ptr<TurnPanel> turnPanel_;
  AidChoices aids_;
  QAction* modeChecked_ = nullptr;
  bool closed_ = false;
  bool iconInstalled_ = false;
};

}  // namespace morvane
