#include "main_form.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "aid_settings.h"
#include "aid_texts.h"
#include "board_announcements.h"
#include "board_drawing.h"
#include "board_marks.h"
#include "board_view.h"
#include "champions/end_texts.h"
#include "game_icon.h"
#include "key_input.h"
#include "menu_accessible.h"
#include "menu_focus.h"
#include "menu_news.h"
#include "mouse_area.h"
#include "pointer_input.h"
#include "spoken_news.h"
#include "store/store_problem.h"
#include "turn_panel.h"
#include "turn_sequence.h"
#include "ui_main_form.h"
#include "warm_up_thread.h"
#include "window_font.h"
#include "window_settings.h"

// The resources live in a static library; this keeps the linker from dropping them. The macro
// works only outside a namespace.
static void InitResources() {
  Q_INIT_RESOURCE(morvane);
}

namespace morvane {

// The pictures are read from the resources when first needed: the sprite strip first, the
// cursors when the pointer needs one, the icon once the window is shown.
TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent), ui_(new Ui::TFormMain) {
  InitResources();
  // Decoded while the start's thread may still be reading fontconfig's configuration, which the
  // window's font is resolved against.
  QPixmap sprites = BoardDrawing::SpriteStrip();
  WaitForWarmUp();
  SetWindowFont();
  ui_->setupUi(this);
  news_ = std::make_unique<SpokenNews>(this);
  // Before the menu's own handlers: a chosen item's state is said before the new game it starts.
  SayCheckedItems(*ui_->MainMenu1, *news_);
  SayMenusReached(*ui_->MainMenu1, *news_);
  turns_ = std::make_unique<TurnSequence>();
  SetUpWindow();
  turnPanel_ =
      std::make_unique<TurnPanel>(*ui_->ClientArea, *ui_->LRedRat, *ui_->LBlueRat, *ui_->Bevel2);
  ConnectMenu();
  announcements_ = std::make_unique<BoardAnnouncements>(*ui_->Board, turns_->State(), *news_);
  drawing_ = std::make_unique<BoardDrawing>(std::move(sprites), turns_->State(), *this, *ui_->Board,
                                            *ui_->LRedRat, *ui_->LBlueRat);
  pointer_ = std::make_unique<PointerInput>(*turns_, *ui_->Board, *ui_->ClientArea);
  keys_ = std::make_unique<KeyInput>(*turns_, *ui_->Board);
  ConnectTurns();
  ConnectBoard();
  settings_ = std::make_unique<WindowSettings>(*this, store_);
  RestoreSettings();
  SetUpBoardSizes();
  // The first game, once the pictures and the settings it draws with exist.
  MNewClick();
}

TFormMain::~TFormMain() {
  FormClose();
}

void TFormMain::SetUpWindow() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  QFont title = font();
  title.setPixelSize(24);
  title.setBold(true);
  title.setItalic(true);
  ui_->Label11->setFont(title);
  FitSideNames();

  // The score panel's labels and frames keep their clicks: one on them is never a click on the
  // board, whatever cell its coordinates would fall in.
  for (QWidget* control : ui_->ClientArea->findChildren<QWidget*>())
    control->setAttribute(Qt::WA_NoMousePropagation);
  adjustSize();
}

// Set before the controls are made, they are made with it: set after, every control would be told
// of the change and measure itself again.
void TFormMain::SetWindowFont() {
  setFont(WindowFont());
}

// A translated side name wider than its label widens it, and both scores move right by what the
// wider one needs, so that the two stay in one column. The English names fit as laid out, the
// edge of the last letter of "Blue" one pixel over.
void TFormMain::FitSideNames() {
  constexpr int kGap = 4;
  int shift = 0;
  for (QLabel* name : {ui_->Label1, ui_->LBlue}) {
    const int ink = name->fontMetrics().boundingRect(name->text()).right() + 1;
    if (ink <= name->width() + kSideNameOverhang) continue;
    name->resize(ink, name->height());
    shift = std::max(shift, name->geometry().right() + kGap - ui_->LRedRat->x());
  }
  if (shift <= 0) return;
  for (QLabel* score : {ui_->LRedRat, ui_->LBlueRat}) score->move(score->x() + shift, score->y());
}

void TFormMain::ConnectMenu() {
  auto* modes = new QActionGroup(this);
  modes->addAction(ui_->M1Player1Computer);
  modes->addAction(ui_->M2Players);
  auto* levels = new QActionGroup(this);
  for (QAction* level : {ui_->MLevel1, ui_->MLevel2, ui_->MLevel3, ui_->MLevel4, ui_->MLevel5,
                         ui_->MLevel6, ui_->MLevel7})
    levels->addAction(level);

  connect(ui_->MNew, &QAction::triggered, this, &TFormMain::MNewClick);
  connect(ui_->MCampions, &QAction::triggered, this, &TFormMain::MCampionsClick);
  connect(ui_->MExit, &QAction::triggered, this, &TFormMain::MExitClick);
  // MQuickPlay is a checkable action: Qt inverts its mark, which is its whole command. The
  // sequence reads it as a move is put down, so one being shown finishes as it started.
  connect(ui_->MQuickPlay, &QAction::toggled, turns_.get(), &TurnSequence::SetQuickPlay);
  connect(ui_->MAbout, &QAction::triggered, this, &TFormMain::MAboutClick);
  connect(ui_->MHowToPlay, &QAction::triggered, this, &TFormMain::MHowToPlayClick);
  NameMenus(*ui_->MainMenu1);
  connect(modes, &QActionGroup::triggered, this, &TFormMain::MTypeClick);
  connect(levels, &QActionGroup::triggered, this, &TFormMain::MLevelClick);
  ConnectAids();
}

void TFormMain::ConnectAids() {
  // The menu shows the first; the second is the other desktops' habit.
  ui_->MRedo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(ui_->MUndo, &QAction::triggered, this, &TFormMain::MUndoClick);
  connect(ui_->MRedo, &QAction::triggered, this, &TFormMain::MRedoClick);
  connect(ui_->MHint, &QAction::triggered, this, &TFormMain::MHintClick);
  const std::pair<QAction*, bool AidChoices::*> checks[] = {
      {ui_->MShowTurn, &AidChoices::showTurn},
      {ui_->MLegalMoves, &AidChoices::legalMoves},
      {ui_->MLastMove, &AidChoices::lastMove},
      {ui_->MAskNewGame, &AidChoices::askNewGame},
  };
  for (const auto& [item, aid] : checks)
    connect(item, &QAction::triggered, this, [this, aid](bool on) { ChangeAid(aid, on); });
}

// What the turn sequence changed goes to the drawing, what assistive technology is told and the
// pointer's cursor, in the order of the connections.
void TFormMain::ConnectTurns() {
  TurnSequence* turns = turns_.get();
  BoardDrawing* drawing = drawing_.get();
  BoardAnnouncements* announcements = announcements_.get();
  PointerInput* pointer = pointer_.get();
  connect(turns, &TurnSequence::BoardChanged, this, [drawing] { drawing->DrawBoard(); });
  connect(turns, &TurnSequence::TileChanged, this,
          [drawing](int tile, int cell) { drawing->DrawTile(tile, cell); });
  connect(turns, &TurnSequence::ScoresChanged, this,
          [drawing](int red, int blue) { drawing->ShowScores(red, blue); });
  connect(turns, &TurnSequence::SelectionChanged, announcements,
          &BoardAnnouncements::AnnounceSelection);
  connect(turns, &TurnSequence::PlayerSelected, announcements,
          &BoardAnnouncements::AnnouncePlayerSelection);
  connect(turns, &TurnSequence::KeyRefused, announcements, &BoardAnnouncements::AnnounceWait);
  connect(turns, &TurnSequence::MoveShown, announcements, &BoardAnnouncements::AnnounceMove);
  connect(turns, &TurnSequence::NewGameSetUp, announcements, &BoardAnnouncements::AnnounceNewGame);
  connect(turns, &TurnSequence::HoverOutdated, this, [pointer] { pointer->RefreshHover(); });
  connect(turns, &TurnSequence::MovePlaced, this, [pointer] { pointer->ShowBusy(); });
  // After the drawing: the marks go over the tiles as they now stand.
  for (auto changed :
       {&TurnSequence::BoardChanged, &TurnSequence::NewGameSetUp, &TurnSequence::MovePlaced,
        &TurnSequence::HoverOutdated, &TurnSequence::HistoryChanged})
    connect(turns, changed, this, &TFormMain::ShowMarks);
  connect(turns, &TurnSequence::SelectionChanged, this, &TFormMain::ShowMarks);
  connect(turns, &TurnSequence::TurnSwitched, this, &TFormMain::ShowMarks);
  connect(turns, &TurnSequence::PhaseChanged, this, &TFormMain::ShowMarks);
  connect(turns, &TurnSequence::HintFound, this, &TFormMain::ShowMarks);
  connect(turns, &TurnSequence::PhaseChanged, this, &TFormMain::ShowTurnPanel);
  connect(turns, &TurnSequence::TurnSwitched, this, &TFormMain::ShowTurnPanel);
  connect(turns, &TurnSequence::NewGameSetUp, this, &TFormMain::ShowTurnPanel);
  connect(turns, &TurnSequence::TurnRestored, this, &TFormMain::AnnounceRestored);
  connect(turns, &TurnSequence::HintFound, announcements, &BoardAnnouncements::AnnounceHint);
  // Last: the news of the final move has gone out before a dialog opens.
  connect(turns, &TurnSequence::GameEnded, this, &TFormMain::EndGame);
}

// The board and the client area around it report the pointer in the client area's pixels.
void TFormMain::ConnectBoard() {
  BoardView& board = *ui_->Board;
  board.Attach(&drawing_->Canvas(), &turns_->State(),
               [this](int cell) { return turns_->ClickActionAt(cell); });
  PointerInput* pointer = pointer_.get();
  for (MouseArea* area :
       {static_cast<MouseArea*>(ui_->ClientArea), static_cast<MouseArea*>(&board)}) {
    connect(area, &MouseArea::MouseMoved, this, [this, pointer](QPoint at) {
      if (!closed_) pointer->FormMouseMove(at.x(), at.y());
    });
    connect(area, &MouseArea::MousePressed, this,
            [this, pointer](Qt::MouseButton button, QPoint at) {
              if (!closed_) pointer->FormMouseDown(button, at.x(), at.y());
            });
    connect(area, &MouseArea::MouseReleased, this,
            [this, pointer](Qt::MouseButton button, QPoint at) {
              if (!closed_) pointer->FormMouseUp(button, at.x(), at.y());
            });
  }
  connect(&board, &BoardView::ArrowPressed, this,
          [this](int rows, int cols) { keys_->KeyArrow(rows, cols); });
  connect(&board, &BoardView::ActivatePressed, this,
          [this](bool space) { keys_->KeyActivate(space); });
  connect(&board, &BoardView::EscapePressed, this, [this] { keys_->KeyEscape(); });
  // Whatever is going on: the state is what a player who missed the news needs.
  connect(&board, &BoardView::StatePressed, this, [this] {
    const bool twoPlayers = turns_->Mode() == PlayMode::TwoPlayers;
    announcements_->AnnounceState(twoPlayers ? std::nullopt
                                             : std::optional<int>(turns_->State().Level));
  });
  new MenuFocus(*ui_->MainMenu1, board);
  board.setFocus();
}

void TFormMain::RestoreSettings() {
  const SavedOptions saved = settings_->Restore();
  turns_->SetLevel(saved.level);
  ui_->MQuickPlay->setChecked(saved.quick);
  ui_->MLevel->actions()[saved.level]->setChecked(true);
  RestoreAids();
}

// Read once, after "Config": the key is open then. Absent or damaged, every aid is off.
void TFormMain::RestoreAids() {
  aids_ = AidSettings::Load(store_);
  ui_->MShowTurn->setChecked(aids_.showTurn);
  ui_->MLegalMoves->setChecked(aids_.legalMoves);
  ui_->MLastMove->setChecked(aids_.lastMove);
  ui_->MAskNewGame->setChecked(aids_.askNewGame);
  turnPanel_->SetShown(aids_.showTurn);
}

void TFormMain::ChangeAid(bool AidChoices::*aid, bool on) {
  if (aids_.*aid == on) return;
  aids_.*aid = on;
  SaveAids();
  ShowMarks();
  turnPanel_->SetShown(aids_.showTurn);
  ShowTurnPanel();
}

void TFormMain::SaveAids() {
  if (!AidSettings::Save(store_, aids_))
    std::fprintf(stderr, "morvane: the aids could not be saved. %s\n",
                 qPrintable(StoreProblemText(store_)));
}

// The hint is marked whatever the aids: the player asked for it.
void TFormMain::ShowMarks() {
  BoardMarks marks;
  const GameState& state = turns_->State();
  if (aids_.legalMoves)
    marks.legal = LegalMarks(state, [this](int cell) { return turns_->ClickActionAt(cell); });
  if (aids_.lastMove) marks.last = turns_->LastMove();
  marks.hint = turns_->ShownHint();
  ui_->Board->SetMarks(marks);
}

void TFormMain::ShowTurnPanel() {
  if (!aids_.showTurn) return;
  const GameState& state = turns_->State();
  if (turns_->Phase() == TurnPhase::GameOver) {
    const PieceCounts counts = CountPieces(state.Board);
    turnPanel_->ShowResult(EndTexts::Result(counts.red, counts.blue) + '\n' + AidTexts::NextGame());
    return;
  }
  turnPanel_->ShowTurn(state.Turn, turns_->Phase() == TurnPhase::ComputerToMove);
}

void TFormMain::AnnounceRestored(bool undone) {
  const GameHistory& history = turns_->History();
  const int at = history.CurrentIndex();
  const auto moveTo = [&history](int index) -> std::optional<MoveSummary> {
    if (index < 1) return std::nullopt;
    return SummarizeMove(history.At(index - 1).board, history.At(index).board);
  };
  const GameState& state = turns_->State();
  const PieceCounts counts = CountPieces(state.Board);
  announcements_->AnnounceRestored(undone ? AidTexts::Undone(state.Turn, counts.red, counts.blue)
                                          : AidTexts::Redone(state.Turn, counts.red, counts.blue),
                                   moveTo(at - 1), moveTo(at));
}

void TFormMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  settings_->WindowShown();
  // Every size of the icon is decoded, and sent to the window system, when it is set: once the
  // window is mapped, that no longer holds it up.
  if (!iconInstalled_) {
    iconInstalled_ = true;
    QTimer::singleShot(0, this, [this] { InstallGameIcon(this); });
  }
}

void TFormMain::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// Runs once, whether the window is closed or only destroyed.
void TFormMain::FormClose() {
  if (closed_) return;
  closed_ = true;
  turns_->Stop();
  settings_->Save(turns_->State().Level, ui_->MQuickPlay->isChecked());
}

}  // namespace morvane
