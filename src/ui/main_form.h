// The main window: the score panel, the board, the menu and the parts that run the game. The
// handlers keep their own names and hand on to the part whose job they are.
#pragma once

#include <QMainWindow>
#include <memory>

#include "champions/settings_store.h"
#include "game/game_state.h"
#include "search/search_outcome.h"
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
class WindowSettings;

class TFormMain : public QMainWindow, private TurnSequence::Screen {
  Q_OBJECT

 public:
  // Pixels by which a side name's ink may pass its label's right edge.
  static constexpr int kSideNameOverhang = 1;

  // Throws StartupError when the settings store cannot be opened or written.
  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  GameState& State() { return turns_->State(); }
  SettingsStore& Store() { return store_; }
  QWidget* ClientArea() const;
  BoardView* BoardWidget() const;
  QTimer& Timer() { return turns_->Timer(); }
  bool Searching() const { return turns_->Searching(); }
  BoardAnnouncements& Announcements() { return *announcements_; }

  bool TwoPlayers() const;
  bool QuickPlay() const;

  // Drawing.
  void DrawTile(int tile, int cell) override;
  void DrawBoard() override;
  void UpdateScores() override;

  // Pointer input.
  void UpdateHover(int x, int y);
  void RefreshHover();
  void FormMouseMove(int x, int y);
  void FormMouseDown(Qt::MouseButton button, int x, int y);
  void FormMouseUp(Qt::MouseButton button, int x, int y);

  // Turns.
  void TimerTick();
  void FinishMove();
  void CheckGameOver();
  void NewGame();
  void SearchDone(const SearchOutcome& outcome);

  // Menu commands.
  void MNewClick();
  void MCampionsClick();
  void MExitClick();
  void MTypeClick(QAction* sender);
  void MLevelClick(QAction* sender);
  void MAboutClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowScores(int red, int blue) override;
  void MoveShown() override;
  void NewGameShown() override;

  void SetUpWindow();
  void FitSideNames();
  void ConnectMenu();
  void ConnectBoard();
  void LoadResources();
  void RestoreSettings();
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
  QAction* modeChecked_ = nullptr;
  bool closed_ = false;
  bool iconInstalled_ = false;
};

}  // namespace morvane
