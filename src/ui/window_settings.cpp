// "Config": read once at start-up, written once at close.
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "config_value.h"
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

}  // namespace

void TFormMain::RestoreSettings() {
  state_.Level = 0;
  if (!store_.OpenKey(SettingsStore::kKeyPath, false)) {
    if (!store_.OpenKey(SettingsStore::kKeyPath, true))
      throw StartupError("Cannot create the settings key " + std::string(SettingsStore::kKeyPath) +
                         ".");
    WriteDefaultConfig();
  } else if (const std::optional<std::int32_t> value = store_.ReadInteger(kConfig); !value) {
    WriteDefaultConfig();
  } else {
    const WindowConfig config = UnpackConfig(static_cast<std::uint32_t>(*value));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize outer = frameGeometry().size();
    const ScreenPoint place = PlaceOnScreen(config.left, config.top, outer.width(), outer.height(),
                                            screen.width(), screen.height());
    move(place.x, place.y);
    state_.Level = static_cast<std::uint8_t>(config.level);
    ui_->MQuickPlay->setChecked(config.quick);
  }
  const QList<QAction*> levels = ui_->MLevel->actions();
  levels[state_.Level]->setChecked(true);
}

void TFormMain::WriteDefaultConfig() {
  if (!store_.WriteInteger(kConfig, 0))
    throw StartupError("Cannot write the value Config of the settings key " +
                       std::string(SettingsStore::kKeyPath) + ".");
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
    std::fprintf(stderr, "morvane: the settings could not be saved.\n");
}
