// "Config": read once at start-up, written once at close.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "champions/store_problem.h"
#include "config_value.h"
#include "frame_watch.h"
#include "main_form.h"
#include "startup_error.h"
#include "ui_main_form.h"

using namespace morvane;

namespace {

const QString kConfig = QStringLiteral("Config");

// A Wayland client never learns where its window is: Qt reports a made-up place near (0, 0).
bool WindowSystemTellsPlace() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

[[noreturn]] void FailStart(const SettingsStore& store) {
  throw StartupError(StoreProblemText(store).toLocal8Bit().toStdString());
}

}  // namespace

void TFormMain::RestoreSettings() {
  state_.Level = 0;
  if (!store_.OpenKey(false)) {
    // Only a missing file is a first run.
    if (store_.LastProblem() != SettingsStore::Problem::None || !store_.OpenKey(true))
      FailStart(store_);
    WriteDefaultConfig();
  } else if (const std::optional<std::int32_t> value = store_.ReadInteger(kConfig); !value) {
    // A file that could not be read is not one without "Config": it is left as it is.
    if (store_.LastProblem() != SettingsStore::Problem::None) FailStart(store_);
    WriteDefaultConfig();
  } else {
    const WindowConfig config = UnpackConfig(static_cast<std::uint32_t>(*value));
    savedPlace_ = QPoint(config.left, config.top);
    PlaceSavedWindow();
    state_.Level = static_cast<std::uint8_t>(config.level);
    ui_->MQuickPlay->setChecked(config.quick);
  }
  const QList<QAction*> levels = ui_->MLevel->actions();
  levels[state_.Level]->setChecked(true);
}

// Judged with the outer size known so far: before the window is shown the frame counts as
// nothing, as on a platform that never reports one; showEvent judges again once it is known.
void TFormMain::PlaceSavedWindow() {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const QSize outer = size().grownBy(frame);
  // A frame without a caption of its own (or none at all) is given one as tall as the menu bar.
  const int title = std::max(frame.top(), menuBar()->sizeHint().height());
  const ScreenPoint place = PlaceOnScreen(savedPlace_->x(), savedPlace_->y(), outer.width(),
                                          outer.height(), title, screen.width(), screen.height());
  move(place.x, place.y);
}

void TFormMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!savedPlace_ || !windowHandle() || placeJudgedFramed_) return;
  placeJudgedFramed_ = true;
  new FrameWatch(*windowHandle(), [this] { PlaceSavedWindow(); });
}

void TFormMain::WriteDefaultConfig() {
  if (!store_.WriteInteger(kConfig, 0)) FailStart(store_);
}

void TFormMain::SaveSettings() {
  WindowConfig config;
  std::optional<ScreenPoint> shown;
  if (WindowSystemTellsPlace()) shown = ScreenPoint{pos().x(), pos().y()};
  std::optional<std::uint32_t> stored;
  if (!shown) {
    if (const std::optional<std::int32_t> value = store_.ReadInteger(kConfig))
      stored = static_cast<std::uint32_t>(*value);
  }
  const ScreenPoint place = PlaceToSave(shown, stored);
  config.left = place.x;
  config.top = place.y;
  config.level = state_.Level;
  config.quick = QuickPlay();
  if (!store_.WriteInteger(kConfig, static_cast<std::int32_t>(PackConfig(config))))
    std::fprintf(stderr, "morvane: the settings could not be saved. %s\n",
                 qPrintable(StoreProblemText(store_)));
}
