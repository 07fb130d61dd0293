// The champions table in a grid of ten numbered rows, with a way to clear it.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFChampions;
}

namespace morvane {

class SettingsStore;

// Reads the table once, when it is made; opens centred over `mainWindow`. Closes by OK, Enter or
// its close box; Esc does nothing.
class TFChampions : public QDialog {
  Q_OBJECT

 public:
  TFChampions(SettingsStore& store, QWidget* mainWindow);
  ~TFChampions() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetUpGrid();
  void FillGrid();
  void ClearBtnClick();

  std::unique_ptr<Ui::TFChampions> ui_;
  SettingsStore& store_;
};

// The Game menu's "&Champions": shows the dialog modally and frees it.
void ShowChampions(QWidget* mainWindow, SettingsStore& store);

}  // namespace morvane
