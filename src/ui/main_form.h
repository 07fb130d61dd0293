// The main window: the score panel, the board, the menu and the one timer that drives each move.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <memory>
#include <optional>

#include "champions/settings_store.h"
#include "game/game_state.h"
#include "search/search_outcome.h"
#include "search/thread_calc.h"

namespace Ui {
class TFormMain;
}
class TBoardView;
class TSpokenNews;

class TFormMain : public QMainWindow {
  Q_OBJECT

 public:
  // Pixels by which a side name's ink may pass its label's right edge.
  static constexpr int kSideNameOverhang = 1;

  // Throws morvane::StartupError when the settings store cannot be opened or written.
  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  morvane::GameState& State() { return state_; }
  morvane::SettingsStore& Store() { return store_; }
  QWidget* ClientArea() const;
  TBoardView* Board() const;
  QTimer& Timer() { return timer_; }
  // A job is with the worker and its SearchDone has not run yet.
  bool Searching() const { return searching_; }

  // Drawing.
  void DrawTile(int tile, int cell);
  void DrawBoard();
  void UpdateScores();

  // Pointer input.
  static int CellAt(int x, int y);
  void UpdateHover(int x, int y);
  void RefreshHover();
  // What a left click on the cell would do now; haNone while input is not live.
  std::uint8_t ClickActionAt(int cell) const;
  // After a new game or a dialog the pointer may not move, but what lies under it changed: the
  // cursor must show what a click does there now.
  void ReevaluatePointer();

  // Turns.
  void TimerTick();
  void FinishMove();
  void CheckGameOver();
  void NewGame();
  // The worker's result, on the GUI thread.
  void SearchDone(const morvane::SearchOutcome& outcome);

  bool TwoPlayers() const;
  bool QuickPlay() const;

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
  void CreateWorker();
  void SetUpWindow();
  void FitSideNames();
  void ConnectMenu();
  void ConnectBoard();
  void LoadResources();
  void RestoreSettings();
  void WriteDefaultConfig();
  void PlaceSavedWindow();
  void SaveSettings();
  void FormClose();

  void FormMouseMove(int x, int y);
  void FormMouseDown(Qt::MouseButton button, int x, int y);
  void FormMouseUp(Qt::MouseButton button, int x, int y);
  bool InputLive() const;
  void KeyArrow(int rows, int cols);
  void KeyActivate();
  void KeyEscape();
  void AnnounceMove();
  void ShowScores(int red, int blue);
  void SetCursorEntry(int index);
  void PlaceMove();
  void SetUpNewGame();
  void StartSearch();

  std::unique_ptr<Ui::TFormMain> ui_;
  morvane::GameState state_;
  std::unique_ptr<morvane::TThreadCalc> worker_;
  std::unique_ptr<TSpokenNews> news_;
  QTimer timer_;
  QPixmap SpriteBitmap;
  QPixmap canvas_;  // the client area as last drawn; the paint event copies it
  morvane::SettingsStore store_;
  QAction* modeChecked_ = nullptr;
  bool closed_ = false;
  bool searching_ = false;
  int hoverCell_ = morvane::kNoCell;  // where the pending action was found
  std::optional<QPoint> savedPlace_;  // from "Config"; judged again once the frame is known
  bool placeJudgedFramed_ = false;
  int pressCell_ = morvane::kNoCell;  // a left press of this live turn waiting for its release
};
