/*
 * Checks, on plain numbers and with no window, how a window's place, level and quick-play flag are
 * packed into one 32-bit value and read back, which place is chosen for saving, and where a saved
 * place puts the window on a given screen. The table-driven tests take each row from the matching
 * _data slot, which Qt Test runs first. The same packed values serve in several tests, so a change
 * of the bit layout shows up in more than one.
 */
#include <QTest>

#include "ui/config_value.h"

using namespace morvane;

class ConfigValueTest : public QObject {
  Q_OBJECT

 private slots:
  void PacksAndUnpacks_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("quick");
    QTest::addColumn<quint32>("value");
    // From the low end: 14 bits of left, 14 of top, 3 of level, then quick play in bit 31. Here
    // 100 is 0x64, 50 << 14 is 0xC8000, 2 << 28 is 0x20000000 and the flag is 0x80000000. Level
    // counts from 0, so MLevel3 is 2.
    QTest::newRow("100,50 MLevel3 quick") << 100 << 50 << 2 << true << 0xA00C8064u;
    // Negative places are stored as 14-bit two's complement: -10 becomes 0x3FF6 and -5 becomes
    // 0x3FFB.
    QTest::newRow("-10,-5 MLevel7") << -10 << -5 << 6 << false << 0x6FFEFFF6u;
    QTest::newRow("origin MLevel1") << 0 << 0 << 0 << false << 0u;
    QTest::newRow("field limits") << -8192 << 8191 << 1 << false << 0x17FFE000u;
  }
  void PacksAndUnpacks() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, level);
    QFETCH(bool, quick);
    QFETCH(quint32, value);
    const WindowConfig config{left, top, level, quick};
    QCOMPARE(PackConfig(config), value);
    QVERIFY(UnpackConfig(value) == config);
  }

  // Where the window system keeps its places secret, the stored place survives the close.
  void PlaceToSave_data() {
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("shownX");
    QTest::addColumn<int>("shownY");
    QTest::addColumn<bool>("hasStored");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("shown, stored ignored")
        << true << 300 << 200 << true << 0xA00C8064u << 300 << 200;
    // A known place of (0, 0) must not be mistaken for an unknown one.
    QTest::newRow("shown at the origin") << true << 0 << 0 << true << 0xA00C8064u << 0 << 0;
    QTest::newRow("unknown, stored 100,50") << false << 0 << 0 << true << 0xA00C8064u << 100 << 50;
    QTest::newRow("unknown, stored -10,-5") << false << 0 << 0 << true << 0x6FFEFFF6u << -10 << -5;
    QTest::newRow("unknown, nothing stored") << false << 0 << 0 << false << 0u << 0 << 0;
  }
  void PlaceToSave() {
    QFETCH(bool, known);
    QFETCH(int, shownX);
    QFETCH(int, shownY);
    QFETCH(bool, hasStored);
    QFETCH(quint32, stored);
    QFETCH(int, x);
    QFETCH(int, y);
    const std::optional<ScreenPoint> shown =
        known ? std::optional<ScreenPoint>(ScreenPoint{shownX, shownY}) : std::nullopt;
    const std::optional<std::uint32_t> before =
        hasStored ? std::optional<std::uint32_t>(stored) : std::nullopt;
    // The qualifier is needed because this slot hides the free function of the same name; the
    // inner parentheses keep the comma in the braces from splitting the macro's argument.
    QVERIFY(morvane::PlaceToSave(shown, before) == (ScreenPoint{x, y}));
  }

  void NegativeWhenQuickPlayIsOn() {
    QCOMPARE(static_cast<std::int32_t>(PackConfig({100, 50, 2, true})), -1609793436);
  }

  void LevelBitsSevenReadAsLevelZero() {
    // 0x40003 holds top 16 (0x40000 >> 14) and left 3, which must survive the level's fallback.
    const WindowConfig config = UnpackConfig(0x70000000u | 0x0004'0003u);
    QCOMPARE(config.level, 0);
    QCOMPARE(config.left, 3);
    QCOMPARE(config.top, 16);
  }

  void FourteenBitsWrapLargePlaces() {
    // 9000 is above the limit of 8191, so it reads back as 9000 - 16384 = -7384.
    QCOMPARE(UnpackConfig(PackConfig({9000, 0, 0, false})).left, -7384);
    QCOMPARE(UnpackConfig(PackConfig({0, 9000, 0, false})).top, -7384);
  }

  void PlacesOnScreen_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Window 408 x 320 with a title bar 20 high on a screen of 1024 x 768: centred at (308, 224).
    QTest::newRow("kept") << 100 << 50 << 100 << 50;
    QTest::newRow("origin kept") << 0 << 0 << 0 << 0;
    // 1024 - 408 = 616 already centres, and one bad coordinate replaces both: the valid top of 50
    // is dropped too.
    QTest::newRow("left = SW - W centres") << 616 << 50 << 308 << 224;
    QTest::newRow("left one below the limit kept") << 615 << 50 << 615 << 50;
    QTest::newRow("top = SH - H centres") << 10 << 448 << 308 << 224;
    QTest::newRow("partly off left and top kept") << -10 << -5 << -10 << -5;
    QTest::newRow("all but one column off left kept") << -407 << 0 << -407 << 0;
    QTest::newRow("wholly off left centres") << -408 << 0 << 308 << 224;
    QTest::newRow("wholly off top centres") << 0 << -320 << 308 << 224;
    QTest::newRow("saved 9000 reads -7384 and centres") << -7384 << 20 << 308 << 224;
    QTest::newRow("title bar's last row on the screen kept") << 0 << -19 << 0 << -19;
    QTest::newRow("title bar just off the top centres") << 0 << -20 << 308 << 224;
    QTest::newRow("a corner of the board on, title bar off centres") << -400 << -290 << 308 << 224;
  }
  void PlacesOnScreen() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, x);
    QFETCH(int, y);
    const ScreenPoint place = PlaceOnScreen(left, top, 408, 320, 20, 1024, 768);
    QCOMPARE(place.x, x);
    QCOMPARE(place.y, y);
  }

  void CentringTruncatesTowardZero() {
    // (100 - 403) / 2 = -151.5 goes to -151, not -152.
    const ScreenPoint place = PlaceOnScreen(500, 0, 403, 40, 20, 100, 600);
    QCOMPARE(place.x, -151);
    QCOMPARE(place.y, 280);
  }
};

QTEST_APPLESS_MAIN(ConfigValueTest)
#include "config_value_test.moc"
