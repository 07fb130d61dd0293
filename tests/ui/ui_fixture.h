// Window tests: a settings store in a temporary folder, and what the board shows in a cell.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>

#include "champions/prompter.h"
#include "champions/settings_store.h"
#include "game/board.h"
#include "ui/cursor_table.h"
#include "ui/main_form.h"

namespace morvane::test {

// Points the store at a fresh folder for as long as it lives; no test touches real settings.
class TemporaryStore {
 public:
  TemporaryStore() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
  }
  bool valid() const { return dir_.isValid(); }

  // Writes "Config" as a previous run would have left it.
  static void WriteConfig(std::uint32_t value) {
    SettingsStore store;
    store.OpenKey(SettingsStore::kKeyPath, true);
    store.WriteInteger("Config", static_cast<std::int32_t>(value));
  }
  static std::optional<std::uint32_t> ReadConfig() {
    SettingsStore store;
    if (!store.OpenKey(SettingsStore::kKeyPath, false)) return std::nullopt;
    const auto value = store.ReadInteger("Config");
    if (!value) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
  }

 private:
  QTemporaryDir dir_;
};

// Answers the game's dialogs and message boxes in place of a player, and notes each in order:
// "exec <dialog's object name>", "message <text>", "ask <caption> <text>", "beep".
class RecordingPrompter : public Prompter {
 public:
  using Answer = std::function<void(QDialog&)>;

  RecordingPrompter() { SetPrompter(this); }
  ~RecordingPrompter() override { SetPrompter(nullptr); }

  // Shows the dialog without a modal loop and hands it to the next answer. A dialog that no
  // answer closes is closed as by its close box.
  int Exec(QDialog& dialog) override {
    events << "exec " + dialog.objectName();
    dialog.show();
    if (!answers.empty()) {
      Answer answer = std::move(answers.front());
      answers.pop_front();
      answer(dialog);
    }
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
  }
  void ShowMessage(QWidget*, const QString& text) override {
    events << "message " + text;
    if (onMessage) onMessage();
  }
  bool AskYesNo(QWidget*, const QString& caption, const QString& text) override {
    events << "ask " + caption + " " + text;
    return yes;
  }
  void Beep() override { events << "beep"; }

  std::deque<Answer> answers;
  bool yes = false;
  QStringList events;
  std::function<void()> onMessage;
};

inline QImage Tile(int tile) {
  const QPixmap strip(":/pict.png");
  return strip.copy(40 * tile, 0, 40, 40).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRect CellRect(int cell) {
  return QRect(120 + 40 * ColOf(cell), 1 + 40 * RowOf(cell), 40, 40);
}

// What a repaint of the window shows in the cell.
inline QImage Shown(TFormMain& form, int cell) {
  return form.ClientArea()->grab(CellRect(cell)).toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool ShowsTile(TFormMain& form, int cell, int tile) {
  return Shown(form, cell) == Tile(tile);
}

// The tile the cell shows, for messages; -1 when it matches none.
inline int TileShown(TFormMain& form, int cell) {
  const QImage shown = Shown(form, cell);
  for (int tile = 0; tile < 15; ++tile)
    if (shown == Tile(tile)) return tile;
  return -1;
}

// The cursor the client area shows is the entry `index` of our cursor table.
inline bool CursorIs(TFormMain& form, int index) {
  const QCursor shown = form.ClientArea()->cursor();
  const QCursor expected = CursorAt(index);
  if (shown.shape() != expected.shape()) return false;
  if (shown.shape() != Qt::BitmapCursor) return true;
  return shown.hotSpot() == expected.hotSpot() &&
         shown.pixmap().toImage() == expected.pixmap().toImage();
}

inline QPoint CellCentre(int cell) {
  return CellRect(cell).center();
}

// A window on the screen, as a player sees it, with the pointer parked off the board.
[[nodiscard]] inline bool ShowForm(TFormMain& form) {
  form.move(0, 0);
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowExposed(&form)) return false;
  QTest::mouseMove(form.ClientArea(), QPoint(60, 200));
  return true;
}

// The window system reports only real motion, so the pointer leaves for the panel first.
inline void MoveTo(TFormMain& form, QPoint at) {
  QTest::mouseMove(form.ClientArea(), QPoint(60, 200));
  QTest::mouseMove(form.ClientArea(), at);
}

inline void ClickAt(TFormMain& form, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  MoveTo(form, at);
  QTest::mouseClick(form.ClientArea(), button, {}, at);
}

// A double click as the window system delivers it: press, release, double click, release.
inline void DoubleClickCell(TFormMain& form, int cell) {
  const QPoint at = CellCentre(cell);
  MoveTo(form, at);
  QTest::mouseClick(form.ClientArea(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(form.ClientArea(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(form.ClientArea(), Qt::LeftButton, {}, at);
}

inline void ClickCell(TFormMain& form, int cell, Qt::MouseButton button = Qt::LeftButton) {
  ClickAt(form, CellCentre(cell), button);
}

}  // namespace morvane::test
