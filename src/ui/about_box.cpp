#include "about_box.h"

#include <QKeyEvent>
#include <QPainter>

#include "champions/dialog_placement.h"
#include "dense_picture.h"
#include "ui_about_box.h"

namespace morvane {

TAboutBox::TAboutBox(QWidget* owner, ClientScale scale) : QDialog(owner), ui_(new Ui::TAboutBox) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  LogoBitmap = LoadPicture(":/logo.png", scale.Halves());
  // The picture just inside the bevel's edge, which is as wide as the board's lines.
  const int edge = scale.LineWidth();
  logoAt_ = QPoint(edge, edge);
  const QSize size =
      scale.IsClassic()
          ? QSize(306, 82)
          : LogoBitmap.deviceIndependentSize().toSize().grownBy(QMargins(edge, edge, edge, edge));
  setFixedSize(size);
  ui_->Bevel1->setGeometry(QRect(QPoint(), size));
  ui_->Bevel1->setLineWidth(edge);
  // Not shown yet, the box has no frame of its own to measure: it gets the main window's.
  const QWidget* main = owner->window();
  move(CentredOver(main->frameGeometry(), OuterSize(*this, main)));
  // The picture is all the box shows: a reader gets it in words.
  ui_->Bevel1->setAccessibleName(tr("Morvane"));
  ui_->Bevel1->setAccessibleDescription(
      tr("The name Morvane in gold letters on green, over a row of pieces: three blue, one "
         "turning over, three red."));
  setAccessibleDescription(ui_->Bevel1->accessibleDescription());
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(logoAt_, LogoBitmap);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace morvane
