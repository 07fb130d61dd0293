// The larger boards: the window laid out and drawn at each size from the art drawn for it, the
// pointer's cells and the cursors' points with it, the choice saved, the classic size as it was.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QMenu>
#include <QTest>

#include "common/offscreen_screen.h"
#include "ui/about_box.h"
#include "ui/aid_choices.h"
#include "ui/board_size_menu.h"
#include "ui/board_view.h"
#include "ui/client_scale.h"
#include "ui/tiles.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

Q_DECLARE_METATYPE(morvane::BoardSize)

namespace {

const char* const kSizeItems[] = {"MSizeClassic", "MSizeOneAndAHalf", "MSizeDouble"};
const char* const kSuffixes[] = {"", "@1.5x", "@2x"};

// Pixels alone: Qt gives a picture named "@2x" a device pixel ratio of its own.
QImage Rgb(const QImage& image) {
  QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(1);
  return pixels;
}

std::optional<std::int32_t> StoredAids() {
  SettingsStore store;
  if (!store.OpenKey(false)) return std::nullopt;
  return store.ReadInteger("Aids");
}

}  // namespace

class BoardSizeTest : public QObject, public WindowFixture {
  Q_OBJECT

  void Choose(BoardSize size) { Trigger(kSizeItems[static_cast<int>(size)]); }
  ClientScale Scale() const { return Parts(*form_).BoardScale(); }
  // A classic client point where the window shows it.
  QPoint InWindow(QPoint classic) const { return Scale().ToWindow(classic); }

  void MoveInWindow(QPoint at) {
    QTest::mouseMove(Parts(form()).ClientArea(), InWindow(QPoint(60, 200)));
    QTest::mouseMove(Parts(form()).ClientArea(), at);
  }
  bool CursorAtScale(int index) {
    const QCursor shown = Parts(form()).ClientArea()->cursor();
    const QCursor expected = CursorAt(index, Scale());
    if (shown.shape() != expected.shape()) return false;
    if (shown.shape() != Qt::BitmapCursor) return true;
    return shown.hotSpot() == expected.hotSpot() &&
           shown.pixmap().toImage() == expected.pixmap().toImage();
  }

  static void AddSizes() {
    QTest::addColumn<BoardSize>("size");
    QTest::newRow("classic") << BoardSize::Classic;
    QTest::newRow("one and a half") << BoardSize::OneAndAHalf;
    QTest::newRow("double") << BoardSize::Double;
  }

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  // Each window pixel lies in the classic pixel whose span holds it.
  void ScaleMapsEachPixelIntoOneClassicPixel() {
    for (int halves : {2, 3, 4}) {
      const ClientScale scale(halves);
      for (int classic = -3; classic < 410; ++classic) {
        for (int at = scale.ToWindow(classic); at < scale.ToWindow(classic + 1); ++at)
          QCOMPARE(scale.ToClassic(at), classic);
      }
    }
    QCOMPARE(ClientScale(3).ToWindow(QRect(120, 1, 280, 280)), QRect(180, 2, 420, 420));
  }

  void LaysOutTheWindowAtEachSize_data() { AddSizes(); }
  void LaysOutTheWindowAtEachSize() {
    QFETCH(BoardSize, size);
    Choose(size);
    const int halves = HalfScale(size);
    QCOMPARE(Scale().Halves(), halves);
    QCOMPARE(Parts(form()).ClientArea()->size(), QSize(402 * halves / 2, 282 * halves / 2));
    QCOMPARE(Parts(form()).BoardWidget()->geometry(),
             ClientScale(halves).ToWindow(QRect(120, 1, 280, 280)));
    QVERIFY(Action(kSizeItems[static_cast<int>(size)])->isChecked());
    // The controls of the score panel beside the board still, never over it.
    for (QWidget* control :
         Parts(form()).ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == Parts(form()).BoardWidget()) continue;
      QVERIFY2(!control->geometry().intersects(Parts(form()).BoardWidget()->geometry()),
               qPrintable(control->objectName()));
    }
  }

  // Every tile at the pixels of the art drawn for that size, never an enlarged classic tile.
  void CellsShowTheArtDrawnForTheSize_data() { AddSizes(); }
  void CellsShowTheArtDrawnForTheSize() {
    QFETCH(BoardSize, size);
    Choose(size);
    const QImage strip =
        Rgb(QImage(QStringLiteral(":/pict%1.png").arg(kSuffixes[static_cast<int>(size)])));
    const int side = strip.height();
    QCOMPARE(side, 20 * HalfScale(size));
    // A selected piece, a Blue one and empty cells.
    const QPoint centre = Scale().ToWindow(test::CellRect(0)).center();
    MoveInWindow(centre);
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::LeftButton, {}, centre);
    QCOMPARE(state().Selected, 0);
    for (int cell : {0, 1, 6, 24, 42, 48}) {
      const int tile = TileOfCell(state().Board[cell], cell == state().Selected);
      const QImage shown =
          Rgb(Parts(form()).ClientArea()->grab(Scale().ToWindow(test::CellRect(cell))).toImage());
      QCOMPARE(shown, strip.copy(side * tile, 0, side, side));
    }
  }

  // The first and last pixels of a cell, in both directions, are that cell's; the pixel beside
  // is the next cell's or off the board.
  void PointerFindsTheCellAtItsEdges_data() { AddSizes(); }
  void PointerFindsTheCellAtItsEdges() {
    QFETCH(BoardSize, size);
    Choose(size);
    const ClientScale scale = Scale();
    const QRect first = scale.ToWindow(test::CellRect(0));   // Red's piece: crPoint
    const QRect second = scale.ToWindow(test::CellRect(1));  // empty, next to it: crPlus
    const QRect last = scale.ToWindow(test::CellRect(48));   // Red's piece
    struct Case {
      QPoint at;
      int cursor;
    };
    const Case cases[] = {
        {first.topLeft(), crPoint},
        {first.bottomRight(), crPoint},
        {first.topRight() + QPoint(1, 0), crPlus},
        {second.bottomRight(), crPlus},
        {second.topRight() + QPoint(1, 0), crStop},
        {first.topLeft() - QPoint(1, 0), crArrow},
        {first.topLeft() - QPoint(0, 1), crArrow},
        {last.bottomRight(), crPoint},
        {last.bottomRight() + QPoint(1, 0), crArrow},
        {last.bottomRight() + QPoint(0, 1), crArrow},
    };
    for (const Case& c : cases) {
      MoveInWindow(c.at);
      QVERIFY2(CursorAtScale(c.cursor),
               qPrintable(QString("at %1, %2").arg(c.at.x()).arg(c.at.y())));
    }
    // A click on the last pixel of the empty cell clones there.
    MoveInWindow(second.bottomRight());
    QTest::mouseClick(Parts(form()).BoardWidget(), Qt::LeftButton, {},
                      second.bottomRight() - Parts(form()).BoardWidget()->pos());
    QCOMPARE(state().Board[1], static_cast<std::uint8_t>(kRed));
  }

  // A size chosen while a move is shown: the move goes on, drawn at the new size from then on.
  void SizeChangedInTheMiddleOfAMove() {
    Trigger("M2Players");
    Choose(BoardSize::OneAndAHalf);
    StartFrom(MakeBoard({0}, {2, 48}));
    const QPoint at = Scale().ToWindow(test::CellRect(1)).center();
    MoveInWindow(at);
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::LeftButton, {}, at);
    QCOMPARE(state().Board[1], static_cast<std::uint8_t>(kRed));
    for (int tick = 0; tick < 3; ++tick) Parts(form()).Turns().TimerTick();
    QVERIFY(Parts(form()).Timer().isActive());
    Choose(BoardSize::Double);
    TickToTheEnd();
    QCOMPARE(state().Board[2], static_cast<std::uint8_t>(kRed));
    const QImage strip = Rgb(QImage(":/pict@2x.png"));
    for (int cell : {0, 1, 2, 3}) {
      const int tile = TileOfCell(state().Board[cell], false);
      const QImage shown =
          Rgb(Parts(form()).ClientArea()->grab(Scale().ToWindow(test::CellRect(cell))).toImage());
      QCOMPARE(shown, strip.copy(80 * tile, 0, 80, 80));
    }
  }

  void CursorsAreDrawnAndPointAtTheSize_data() { AddSizes(); }
  void CursorsAreDrawnAndPointAtTheSize() {
    QFETCH(BoardSize, size);
    const ClientScale scale = ClientScale::Of(size);
    const QPoint classicSpots[] = {{5, 3}, {5, 3}, {5, 3}, {5, 4}};
    const char* const names[] = {"poin", "plus", "stop", "jump"};
    for (int index = crPoint; index <= crJump; ++index) {
      const QCursor cursor = CursorAt(index, scale);
      QCOMPARE(cursor.hotSpot(), scale.ToWindow(classicSpots[index - crPoint]));
      const QImage drawn =
          Rgb(QImage(QStringLiteral(":/cursors/%1%2.png")
                         .arg(names[index - crPoint], kSuffixes[static_cast<int>(size)])));
      QCOMPARE(drawn.size(), QSize(16, 16) * scale.Halves());
      QCOMPARE(Rgb(cursor.pixmap().toImage()), drawn);
    }
    QCOMPARE(CursorAt(crPoint, ClientScale(3)).hotSpot(), QPoint(8, 5));
  }

  // A board made larger and classic again is today's window, pixel for pixel.
  void ClassicAgainIsTheClassicWindow() {
    const QImage before = Parts(form()).ClientArea()->grab().toImage();
    const QList<QRect> places = [this] {
      QList<QRect> all;
      for (QWidget* w : Parts(form()).ClientArea()->findChildren<QWidget*>()) all << w->geometry();
      return all;
    }();
    Choose(BoardSize::Double);
    Choose(BoardSize::OneAndAHalf);
    Choose(BoardSize::Classic);
    QCOMPARE(Parts(form()).ClientArea()->size(), QSize(402, 282));
    QList<QRect> after;
    for (QWidget* w : Parts(form()).ClientArea()->findChildren<QWidget*>()) after << w->geometry();
    QCOMPARE(after, places);
    QCOMPARE(Parts(form()).ClientArea()->grab().toImage(), before);
    QCOMPARE(CursorAt(crJump, Scale()).hotSpot(), QPoint(5, 4));
  }

  // A window grown past its screen's edge comes back onto it, no further than it needs.
  void LargerWindowStaysOnTheScreen() {
    form().move(1200, 100);
    QTRY_COMPARE(form().pos(), QPoint(1200, 100));
    Choose(BoardSize::Double);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(form().frameGeometry().right(), room.right());
    QCOMPARE(form().pos().y(), 100);
  }

  void ChoiceIsSavedAndRestored() {
    QVERIFY(!StoredAids());
    Choose(BoardSize::OneAndAHalf);
    AidChoices expected;
    expected.boardSize = BoardSize::OneAndAHalf;
    QCOMPARE(StoredAids(),
             std::optional<std::int32_t>(static_cast<std::int32_t>(PackAids(expected))));
    form_.reset();
    form_ = std::make_unique<TFormMain>();
    QVERIFY(ShowForm(*form_));
    QCOMPARE(Scale(), ClientScale(3));
    QVERIFY(Action("MSizeOneAndAHalf")->isChecked());
    QCOMPARE(Parts(form()).ClientArea()->size(), QSize(603, 423));
  }

  // A window that never had its size changed leaves no "Aids" behind, closing or not.
  void UnchangedSizeWritesNothing() {
    Choose(BoardSize::Classic);
    form_.reset();
    QVERIFY(!StoredAids());
    QVERIFY(TemporaryStore::ReadConfig());
  }

  void AboutBoxShowsTheLogoDrawnForTheSize_data() { AddSizes(); }
  void AboutBoxShowsTheLogoDrawnForTheSize() {
    QFETCH(BoardSize, size);
    const QImage logo =
        Rgb(QImage(QStringLiteral(":/logo%1.png").arg(kSuffixes[static_cast<int>(size)])));
    TAboutBox box(&form(), ClientScale::Of(size));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int edge = ClientScale::Of(size).LineWidth();
    QCOMPARE(box.size(), logo.size() + QSize(2 * edge, 2 * edge));
    QCOMPARE(Rgb(box.grab(QRect(QPoint(edge, edge), logo.size())).toImage()), logo);
  }

  // The sizes are a submenu a reader walks into and out of, each a check box that says its mark.
  void ReaderFindsTheSizesInTheirSubmenu() {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QMenu* options = form().findChild<QMenu*>("MOptions");
    QMenu* sizes = form().findChild<QMenu*>("MBoardSize");
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(options);
    QVERIFY(menu);
    QAccessibleInterface* item =
        menu->child(static_cast<int>(options->actions().indexOf(sizes->menuAction())));
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), QString("Board size"));
    QCOMPARE(item->childCount(), 1);
    QAccessibleInterface* popup = item->child(0);
    QCOMPARE(popup->object(), sizes);
    QCOMPARE(popup->text(QAccessible::Name), QString("Board size"));
    QCOMPARE(popup->parent(), item);
    QCOMPARE(item->indexOfChild(popup), 0);
    QCOMPARE(popup->childCount(), 3);
    const QString names[] = {"Classic", "One and a half times", "Twice as large"};
    for (int i = 0; i < 3; ++i) {
      QAccessibleInterface* size = popup->child(i);
      QCOMPARE(size->role(), QAccessible::CheckBox);
      QCOMPARE(size->text(QAccessible::Name), names[i]);
      QCOMPARE(size->state().checked, i == 0);
    }
  }

  // A reader is told where each cell lies at the size shown.
  void ReaderFindsTheCellsAtTheSize() {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    Choose(BoardSize::Double);
    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(Parts(form()).BoardWidget());
    QVERIFY(board);
    const QRect place = board->child(8)->rect();
    QCOMPARE(place.size(), QSize(80, 80));
    QCOMPARE(place.topLeft(), Parts(form()).BoardWidget()->mapToGlobal(QPoint(80, 80)));
    QCOMPARE(board->childAt(place.center().x(), place.center().y()), board->child(8));
  }
};

int main(int argc, char* argv[]) {
  // A screen that holds the window at every size.
  return morvane::test::RunOnScreen<BoardSizeTest>(argc, argv, 1600, 1200);
}

#include "board_size_test.moc"
