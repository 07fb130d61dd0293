#include "window_settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "champions/prompter.h"
#include "config_value.h"
#include "frame_watch.h"
#include "session_signals.h"
#include "startup_error.h"
#include "store/settings_store.h"
#include "store/store_problem.h"

namespace morvane {

namespace {

const QString kConfig = QStringLiteral("Config");

// A Wayland client never learns where its window is: Qt reports a made-up place near (0, 0).
bool WindowSystemTellsPlace() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

WindowSettings::WindowSettings(QMainWindow& window, SettingsStore& store)
    : window_(window), store_(store) {}

void WindowSettings::FailStart() const {
  throw StartupError(StoreProblemText(store_).toLocal8Bit().toStdString());
}

SavedOptions WindowSettings::Restore() {
  SavedOptions options;
  if (!store_.OpenKey(false)) {
    // Only a missing file is a first run.
    if (store_.LastProblem() != SettingsStore::Problem::None || !store_.OpenKey(true)) FailStart();
    WriteDefaultConfig();
  } else if (const std::optional<std::int32_t> value = store_.ReadInteger(kConfig); !value) {
    // A file that could not be read is not one without "Config": it is left as it is.
    if (store_.LastProblem() != SettingsStore::Problem::None) FailStart();
    WriteDefaultConfig();
  } else {
    const WindowConfig config = UnpackConfig(static_cast<std::uint32_t>(*value));
    savedPlace_ = QPoint(config.left, config.top);
    PlaceSavedWindow();
    options.level = config.level;
    options.quick = config.quick;
  }
  return options;
}

// Judged with the outer size known so far: before the window is shown the frame counts as
// nothing, as on a platform that never reports one; WindowShown judges again once it is known.
void WindowSettings::PlaceSavedWindow() {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  QWindow* handle = window_.windowHandle();
  const QMargins frame = handle ? handle->frameMargins() : QMargins();
  const QSize outer = window_.size().grownBy(frame);
  // A frame without a caption of its own (or none at all) is given one as tall as the menu bar.
  const int title = std::max(frame.top(), window_.menuBar()->sizeHint().height());
  const ScreenPoint place = PlaceOnScreen(savedPlace_->x(), savedPlace_->y(), outer.width(),
                                          outer.height(), title, screen.width(), screen.height());
  window_.move(place.x, place.y);
}

void WindowSettings::WindowShown() {
  if (!savedPlace_ || !window_.windowHandle() || placeJudgedFramed_) return;
  placeJudgedFramed_ = true;
  new FrameWatch(*window_.windowHandle(), [this] { PlaceSavedWindow(); });
}

void WindowSettings::WriteDefaultConfig() {
  if (!store_.WriteInteger(kConfig, 0)) FailStart();
}

void WindowSettings::Save(int level, bool quick) {
  std::optional<ScreenPoint> shown;
  if (WindowSystemTellsPlace()) shown = ScreenPoint{window_.pos().x(), window_.pos().y()};
  std::optional<std::uint32_t> stored;
  if (!shown) {
    if (const std::optional<std::int32_t> value = store_.ReadInteger(kConfig))
      stored = static_cast<std::uint32_t>(*value);
  }
  const ScreenPoint place = PlaceToSave(shown, stored);
  WindowConfig config;
  config.left = place.x;
  config.top = place.y;
  config.level = level;
  config.quick = quick;
  if (store_.WriteInteger(kConfig, static_cast<std::int32_t>(PackConfig(config)))) return;
  // Said to a player started from the desktop's menu too, who sees no stderr; not over a
  // logout's signal.
  const QString text = QCoreApplication::translate(
                           "morvane::WindowSettings",
                           "The level, quick play and the window's place could not be kept.") +
                       "\n" + StoreProblemText(store_);
  std::fprintf(stderr, "morvane: %s\n", qPrintable(text));
  if (!SessionSignals::SignalCame()) CurrentPrompter().ShowMessage(&window_, text);
}

}  // namespace morvane
