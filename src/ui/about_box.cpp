#include "about_box.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui_about_box.h"

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner), ui_(new Ui::TAboutBox) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(306, 82);
  const QRect main = owner->frameGeometry();
  const QSize outer = frameGeometry().size();
  move(main.x() + (main.width() - outer.width()) / 2,
       main.y() + (main.height() - outer.height()) / 2);
  LogoBitmap = QPixmap(":/logo.png");
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(1, 1, LogoBitmap);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
