#include "main_form.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <algorithm>

#include "animation.h"
#include "board_view.h"
#include "cursor_table.h"
#include "dense_picture.h"
#include "menu_accessible.h"
#include "spoken_news.h"
#include "ui_main_form.h"

namespace {

constexpr QSize kClientSize(402, 282);

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent), ui_(new Ui::TFormMain) {
  ui_->setupUi(this);
  news_ = std::make_unique<TSpokenNews>(this);
  CreateWorker();
  SetUpWindow();
  ConnectMenu();
  LoadResources();
  ConnectBoard();
  RestoreSettings();
  // The first game, once the worker, the pictures and the settings it draws with exist.
  MNewClick();
}

TFormMain::~TFormMain() {
  FormClose();
}

QWidget* TFormMain::ClientArea() const {
  return ui_->ClientArea;
}

TBoardView* TFormMain::Board() const {
  return ui_->Board;
}

void TFormMain::SetUpWindow() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // Pixel sizes, as the layout is in pixels; the family falls back where it is not installed.
  QFont font;
  font.setFamilies({"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans"});
  font.setPixelSize(11);
  setFont(font);
  QFont title = font;
  title.setPixelSize(24);
  title.setBold(true);
  title.setItalic(true);
  ui_->Label11->setFont(title);
  FitSideNames();

  // The score panel's labels and frames keep their clicks: one on them is never a click on the
  // board, whatever cell its coordinates would fall in.
  for (QWidget* control : ui_->ClientArea->findChildren<QWidget*>())
    control->setAttribute(Qt::WA_NoMousePropagation);
  timer_.setObjectName("Timer");
  timer_.setInterval(morvane::kMovePeriod);
  connect(&timer_, &QTimer::timeout, this, &TFormMain::TimerTick);
  adjustSize();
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

void TFormMain::LoadResources() {
  // The resources live in a static library; this keeps the linker from dropping them.
  Q_INIT_RESOURCE(morvane);
  SpriteBitmap = morvane::LoadPicture(":/pict.png");
  const qreal ratio = devicePixelRatioF();
  canvas_ = QPixmap(kClientSize * ratio);
  canvas_.setDevicePixelRatio(ratio);
  canvas_.fill(Qt::transparent);
  morvane::LoadBoardCursors();
  QIcon icon(":/icon.png");
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/icons/morvane-%1.png").arg(size), QSize(size, size));
  setWindowIcon(icon);
  QApplication::setWindowIcon(icon);
}

bool TFormMain::TwoPlayers() const {
  return ui_->M2Players->isChecked();
}

bool TFormMain::QuickPlay() const {
  return ui_->MQuickPlay->isChecked();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// Runs once, whether the window is closed or only destroyed.
void TFormMain::FormClose() {
  if (closed_) return;
  closed_ = true;
  timer_.stop();
  SaveSettings();
  // Returns at once in every state of the worker; nothing is posted after it.
  worker_->Stop();
}
