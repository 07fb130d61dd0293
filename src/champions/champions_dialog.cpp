#include "champions_dialog.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "champions/champions_storage.h"
#include "champions/dialog_placement.h"
#include "champions/grid_accessible.h"
#include "champions/grid_cell_delegate.h"
#include "champions/prompter.h"
#include "store/settings_store.h"
#include "store/store_problem.h"
#include "ui_champions_dialog.h"

namespace morvane {

namespace {

constexpr int kColumnWidths[] = {16, 130, 43, 41, 42};
constexpr int kRowHeight = 16;
// Qt counts the line after a cell as part of the cell's section.
constexpr int kGridLine = 1;
constexpr int kNameColumn = 1;

// Translated where the header row is filled in.
constexpr const char* kHeaderRow[] = {
    QT_TRANSLATE_NOOP("morvane::TFChampions", "N"),
    QT_TRANSLATE_NOOP("morvane::TFChampions", "Name"),
    QT_TRANSLATE_NOOP("morvane::TFChampions", "Red"),
    QT_TRANSLATE_NOOP("morvane::TFChampions", "Blue"),
    QT_TRANSLATE_NOOP("morvane::TFChampions", "Level"),
};

QTableWidgetItem* FixedCell(const QString& text, const QBrush& background) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(background);
  return item;
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// A reader reads the whole row that the player moves to, but not the columns' headers: each
// cell of a record says its column's header with its value, "Red 15".
QTableWidgetItem* RecordCell(const QTableWidget& grid, int column, const QString& text) {
  QTableWidgetItem* item = Cell(text);
  const QString header = grid.model()->headerData(column, Qt::Horizontal).toString();
  item->setData(Qt::AccessibleTextRole,
                TFChampions::tr("%1 %2", "a champion's cell: its column's header, its value")
                    .arg(header, text));
  return item;
}

// A translated header wider than its column widens it by the pixels it lacks and the name column,
// the one with room to spare, gives them up: the grid keeps its width. English headers fit.
void FitHeaders(QTableWidget& grid) {
  const QFontMetrics metrics = grid.fontMetrics();
  for (int column = 0; column < grid.columnCount(); ++column) {
    if (column == kNameColumn) continue;
    const int ink = metrics.boundingRect(grid.item(0, column)->text()).right() + 1;
    const int lacking = GridCellDelegate::kTextInset + ink + kGridLine - grid.columnWidth(column);
    if (lacking <= 0) continue;
    grid.setColumnWidth(column, grid.columnWidth(column) + lacking);
    grid.setColumnWidth(kNameColumn, grid.columnWidth(kNameColumn) - lacking);
  }
}

}  // namespace

TFChampions::TFChampions(SettingsStore& store, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TFChampions>()),
      store_(store) {
  InstallGridAccessibility();
  ui_->setupUi(this);
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->ClearBtn, &QPushButton::clicked, this, &TFChampions::ClearBtnClick);
  SetUpGrid();
  if (mainWindow) {
    const QWidget* window = mainWindow->window();
    move(CentredOver(window->frameGeometry(), OuterSize(*this, window)));
  }
  FillGrid();
}

TFChampions::~TFChampions() = default;

void TFChampions::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TFChampions::SetUpGrid() {
  QTableWidget& grid = *ui_->StringGrid;
  grid.setItemDelegate(new GridCellDelegate(&grid));
  grid.horizontalHeader()->setMinimumSectionSize(1);
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int column = 0; column < grid.columnCount(); ++column) {
    grid.setColumnWidth(column, kColumnWidths[column] + kGridLine);
  }
  grid.verticalHeader()->setMinimumSectionSize(1);
  grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.verticalHeader()->setDefaultSectionSize(kRowHeight + kGridLine);

  const QBrush fixed = palette().button();
  QStringList headers;
  for (int column = 0; column < grid.columnCount(); ++column) {
    headers << tr(kHeaderRow[column]);
    grid.setItem(0, column, FixedCell(headers.back(), fixed));
  }
  FitHeaders(grid);
  QStringList ranks{QString()};
  for (int row = 1; row < grid.rowCount(); ++row) {
    ranks << QString::number(row);
    grid.setItem(row, 0, FixedCell(ranks.back(), fixed));
  }
  // The grid draws its own header row and column; Qt's hidden headers are what a screen reader
  // reads as the table's headers.
  grid.setHorizontalHeaderLabels(headers);
  grid.setVerticalHeaderLabels(ranks);
  grid.setAccessibleName(tr("Champions"));
}

void TFChampions::FillGrid() {
  const auto table = LoadChampions(store_);
  ui_->ClearBtn->setEnabled(table.has_value());
  if (!table) return;
  QTableWidget& grid = *ui_->StringGrid;
  int row = 1;
  for (const ChampionRecord& record : WalkRecords(*table)) {
    grid.setItem(row, 1, RecordCell(grid, 1, QString::fromStdU32String(NameText(record.name))));
    grid.setItem(row, 2, RecordCell(grid, 2, QString::number(record.result.red)));
    grid.setItem(row, 3, RecordCell(grid, 3, QString::number(record.result.blue)));
    grid.setItem(row, 4, RecordCell(grid, 4, QString::number(record.result.level)));
    ++row;
  }
}

void TFChampions::ClearBtnClick() {
  Prompter& prompter = CurrentPrompter();
  prompter.Beep();
  if (!prompter.AskYesNo(this, tr("Warning!"), tr("To clear informations about the champions?")))
    return;
  if (!ClearChampions(store_)) {
    // The grid still shows what is stored, so the dialog stays as it was.
    prompter.ShowMessage(this, tr("The champions could not be cleared."));
    return;
  }
  reject();
}

void ShowChampions(QWidget* mainWindow, SettingsStore& store) {
  TFChampions dialog(store, mainWindow);
  // A table that could not be read is said as the dialog opens, not left to look empty.
  if (IsReadProblem(store.LastProblem()))
    CurrentPrompter().ShowMessage(mainWindow, StoreProblemText(store));
  CurrentPrompter().Exec(dialog);
}

}  // namespace morvane
