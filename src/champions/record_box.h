// The name entry for a result that enters the champions table.
#pragma once

#include <QDialog>
#include <memory>

#include "champions/champions_table.h"

namespace Ui {
class TRecordBox;
}

namespace morvane {

class SettingsStore;

// Accepted once the record is in the stored table (or the table, as another running copy left
// it, has no room for it any more); rejected on cancel, the close box, or a save the store
// refused that the player does not try again. Esc does nothing.
class TRecordBox : public QDialog {
  Q_OBJECT

 public:
  TRecordBox(SettingsStore& store, const TRecordInfo& info, QWidget* parent = nullptr);
  ~TRecordBox() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EditNameChange();
  void OKBtnClick();

  std::unique_ptr<Ui::TRecordBox> ui_;
  SettingsStore& store_;
  TRecordInfo info_;
  bool nameOffered_ = false;
};

}  // namespace morvane
