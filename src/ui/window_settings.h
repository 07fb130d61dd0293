// The window's saved settings, "Config": read once at start-up, written once at close. Its place
// goes through the placement rule, judged again once the window's frame is known.
#pragma once

#include <QPoint>
#include <optional>

class QMainWindow;

namespace morvane {

class SettingsStore;

struct SavedOptions {
  int level = 0;  // Level, 0 to 6
  bool quick = false;
};

class WindowSettings {
 public:
  WindowSettings(QMainWindow& window, SettingsStore& store);

  // Opens the store's key, moves the window to its saved place and returns the saved options; a
  // missing key or "Config" is written as 0. Throws StartupError when the store fails.
  SavedOptions Restore();
  // The window is shown: its saved place is judged again once its frame is known.
  void WindowShown();
  // A refused write is said on stderr, and in a message box unless a signal closes the window.
  void Save(int level, bool quick);

 private:
  void PlaceSavedWindow();
  void WriteDefaultConfig();
  // Ends the start with what the store says went wrong.
  [[noreturn]] void FailStart() const;

  QMainWindow& window_;
  SettingsStore& store_;
  std::optional<QPoint> savedPlace_;  // from "Config"
  bool placeJudgedFramed_ = false;
};

}  // namespace morvane
