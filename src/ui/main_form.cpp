#include "main_form.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <algorithm>

#include "board_announcements.h"
#include "board_drawing.h"
#include "board_view.h"
#include "game_icon.h"
#include "key_input.h"
#include "menu_accessible.h"
#include "menu_focus.h"
#include "menu_news.h"
#include "mouse_area.h"
#include "pointer_input.h"
#include "spoken_news.h"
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

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent), ui_(new Ui::TFormMain) {
  LoadResources();
  // Decoded while the start's thread may still be reading fontconfig's configuration, which the
  // window's font is resolved against.
  QPixmap sprites = BoardDrawing::SpriteStrip();
  WaitForWarmUp();
  SetWindowFont();
  ui_->setupUi(this);
  news_ = std::make_unique<SpokenNews>(this);
  // Before the menu's own handlers: a chosen item's state is said before the new game it starts.
  SayCheckedItems(*ui_->MainMenu1, *news_);
  turns_ =
      std::make_unique<TurnSequence>(PlayOptions(*ui_->M2Players, *ui_->MQuickPlay), *this, store_);
  SetUpWindow();
  ConnectMenu();
  announcements_ = std::make_unique<BoardAnnouncements>(*ui_->Board, turns_->State(), *news_);
  drawing_ = std::make_unique<BoardDrawing>(std::move(sprites), turns_->State(), *this, *ui_->Board,
                                            *ui_->LRedRat, *ui_->LBlueRat);
  pointer_ = std::make_unique<PointerInput>(*turns_, *ui_->Board, *ui_->ClientArea);
  keys_ = std::make_unique<KeyInput>(*turns_, *ui_->Board, *announcements_);
  ConnectTurns();
  ConnectBoard();
  settings_ = std::make_unique<WindowSettings>(*this, store_);
  RestoreSettings();
  // The first game, once the pictures and the settings it draws with exist.
  MNewClick();
}

TFormMain::~TFormMain() {
  FormClose();
}

const GameState& TFormMain::State() const {
  return turns_->State();
}

const QTimer& TFormMain::Timer() const {
  return turns_->Timer();
}

bool TFormMain::Searching() const {
  return turns_->Searching();
}

QWidget* TFormMain::ClientArea() const {
  return ui_->ClientArea;
}

BoardView* TFormMain::BoardWidget() const {
  return ui_->Board;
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
  // MQuickPlay is a checkable action: Qt inverts its mark, which is its whole command. Moves read
  // the mark when they are put down, so one being shown finishes as it started.
  connect(ui_->MAbout, &QAction::triggered, this, &TFormMain::MAboutClick);
  NameMenus(*ui_->MainMenu1);
  modeChecked_ = ui_->M1Player1Computer;
  connect(modes, &QActionGroup::triggered, this, &TFormMain::MTypeClick);
  connect(levels, &QActionGroup::triggered, this, &TFormMain::MLevelClick);
}

// The pictures are read from them when first needed: the sprite strip first, the cursors when the
// pointer needs one, the icon once the window is shown.
void TFormMain::LoadResources() {
  InitResources();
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
  connect(turns, &TurnSequence::MoveShown, announcements, &BoardAnnouncements::AnnounceMove);
  connect(turns, &TurnSequence::NewGameSetUp, announcements, &BoardAnnouncements::AnnounceNewGame);
  connect(turns, &TurnSequence::HoverOutdated, this, [pointer] { pointer->RefreshHover(); });
  connect(turns, &TurnSequence::MovePlaced, this, [pointer] { pointer->ShowBusy(); });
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
              if (closed_) return;
              const int selected = turns_->State().Selected;
              pointer->FormMouseUp(button, at.x(), at.y());
              announcements_->AnnouncePointerSelection(selected);
            });
  }
  connect(&board, &BoardView::ArrowPressed, this,
          [this](int rows, int cols) { keys_->KeyArrow(rows, cols); });
  connect(&board, &BoardView::ActivatePressed, this, [this] { keys_->KeyActivate(); });
  connect(&board, &BoardView::EscapePressed, this, [this] { keys_->KeyEscape(); });
  // Whatever is going on: the state is what a player who missed the news needs.
  connect(&board, &BoardView::StatePressed, this, [this] {
    announcements_->AnnounceState(TwoPlayers() ? std::nullopt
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
}

bool TFormMain::TwoPlayers() const {
  return ui_->M2Players->isChecked();
}

bool TFormMain::QuickPlay() const {
  return ui_->MQuickPlay->isChecked();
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
  settings_->Save(turns_->State().Level, QuickPlay());
}

}  // namespace morvane
