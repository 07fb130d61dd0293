// The About box: the logo inside a sunken edge, closed only by the window's own controls.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <memory>

#include "client_scale.h"

namespace Ui {
class TAboutBox;
}

namespace morvane {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // Centred on `owner`, not clamped to the screen; as large as the board's size makes it.
  explicit TAboutBox(QWidget* owner, ClientScale scale = {});
  ~TAboutBox() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Only the window's own controls close it, not Esc.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<Ui::TAboutBox> ui_;
  QPixmap LogoBitmap;
  QPoint logoAt_;
};

}  // namespace morvane
