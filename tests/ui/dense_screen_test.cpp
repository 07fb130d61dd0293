// On a screen of twice the density the window shows the @2x pictures, pixel for pixel.
#include <QApplication>
#include <QTest>

#include "ui/about_box.h"
#include "ui/dense_picture.h"
#include "ui/tiles.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

constexpr qreal kRatio = 2.0;

QImage Rgb(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class DenseScreenTest : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  void ScreenIsDense() { QCOMPARE(qApp->devicePixelRatio(), kRatio); }

  void BoardShowsTheDenseTiles() {
    const QImage strip = Rgb(QImage(":/pict@2x.png"));
    const int side = static_cast<int>(kTileSize * kRatio);
    for (int cell : {0, 6, 24}) {
      const int tile = TileOfCell(state().Board[cell], false);
      const QPixmap shown = Parts(form()).ClientArea()->grab(CellRect(cell));
      QCOMPARE(shown.devicePixelRatio(), kRatio);
      QCOMPARE(Rgb(shown.toImage()), strip.copy(side * tile, 0, side, side));
    }
  }

  void CursorsCarryTheDensePictures() {
    for (int index = crPoint; index <= crJump; ++index) {
      const QPixmap picture = CursorAt(index).pixmap();
      QCOMPARE(picture.devicePixelRatio(), kRatio);
      QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));
    }
  }

  void AboutBoxShowsTheDenseLogo() {
    const QImage logo = Rgb(QImage(":/logo@2x.png"));
    TAboutBox box(&form());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QSize logical = (QSizeF(logo.size()) / kRatio).toSize();
    QCOMPARE(Rgb(box.grab(QRect(QPoint(1, 1), logical)).toImage()), logo);
  }

  // Where a picture has no twin, the plain one is used as it is.
  void PictureWithoutTwinLoadsPlain() {
    const QPixmap icon = LoadPicture(":/icon.png");
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.devicePixelRatio(), 1.0);
  }
};

int main(int argc, char* argv[]) {
  // Before the application exists, so that every screen counts twice.
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  DenseScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dense_screen_test.moc"
