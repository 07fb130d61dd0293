// The main window: the score panel, the board and the menu. It builds the parts that run the
// game and connects them, and shows the end of each game; the menu's handlers keep their own
// names.
#pragma once

#include <QMainWindow>
#include <memory>

#include "aid_choices.h"
#include "client_scale.h"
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
  AidChoices aids_;  // as saved, or as the player last chose
  bool closed_ = false;
  bool iconInstalled_ = false;
};

}  // namespace morvane
