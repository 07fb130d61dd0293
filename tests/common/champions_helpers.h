// Small builders and finders for tests of the champions table and its dialogs.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <optional>
#include <vector>

#include "champions/champions_storage.h"
#include "champions/champions_table.h"
#include "game/board.h"
#include "store/settings_store.h"

namespace morvane {

inline ChampionRecord Rec(std::string name, int red, int blue, int level) {
  return {std::move(name),
          {static_cast<std::int8_t>(red), static_cast<std::int8_t>(blue),
           static_cast<std::int8_t>(level)}};
}

inline bool StoreRecords(SettingsStore& store, const std::vector<ChampionRecord>& records) {
  return SaveChampions(store, EncodeRecords(records));
}

// The stored records; nothing when there is no table.
inline std::optional<std::vector<ChampionRecord>> StoredRecords(SettingsStore& store) {
  const auto table = LoadChampions(store);
  if (!table) return std::nullopt;
  return WalkRecords(*table);
}

// A readable form for comparisons: "Ann 40/2 L7, Bob 20/9 L7", or "no table".
inline QString Describe(const std::optional<std::vector<ChampionRecord>>& records) {
  if (!records) return "no table";
  QStringList parts;
  for (const auto& r : *records) {
    parts << QString("%1 %2/%3 L%4")
                 .arg(QString::fromStdU32String(NameText(r.name)))
                 .arg(r.result.red)
                 .arg(r.result.blue)
                 .arg(r.result.level);
  }
  return parts.join(", ");
}

inline BoardCells BoardWith(int red, int blue) {
  BoardCells board{};
  for (int i = 0; i < red; ++i) board[i] = kRed;
  for (int i = 0; i < blue; ++i) board[kCells - 1 - i] = kBlue;
  return board;
}

template <typename T>
T& Child(QDialog& dialog, const char* name) {
  T* child = dialog.findChild<T*>(name);
  if (!child) qFatal("no child %s", name);
  return *child;
}

// Key presses that carry any text, one character (code point) each; QTest::keyClicks takes ASCII
// only.
inline void Type(QWidget* widget, const QString& text) {
  for (char32_t c : text.toStdU32String()) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                        Qt::NoModifier);
  }
}

// Types the name into the edit box of a name entry and presses OK.
inline void EnterName(QDialog& box, const QString& name) {
  auto& edit = Child<QLineEdit>(box, "EditName");
  edit.clear();
  Type(&edit, name);
  QTest::mouseClick(&Child<QPushButton>(box, "OKBtn"), Qt::LeftButton);
}

inline void Press(QDialog& dialog, const char* button) {
  QTest::mouseClick(&Child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Every cell of the grid, row by row, cells separated by '|'.
inline QStringList GridRows(QTableWidget& grid) {
  QStringList rows;
  for (int row = 0; row < grid.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < grid.columnCount(); ++column) {
      const QTableWidgetItem* item = grid.item(row, column);
      cells << (item ? item->text() : QString());
    }
    rows << cells.join('|');
  }
  return rows;
}

// The grid of a dialog with no table: the headers and the row numbers.
inline QStringList EmptyGrid() {
  QStringList rows{"N|Name|Red|Blue|Level"};
  for (int row = 1; row <= 10; ++row) rows << QString("%1||||").arg(row);
  return rows;
}

}  // namespace morvane
