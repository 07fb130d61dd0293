// On a screen too small for a size, that size is not offered, and a saved one opens classic.
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "common/offscreen_screen.h"
#include "ui/aid_choices.h"
#include "ui/board_size_menu.h"
#include "ui/how_to_play.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

class BoardSizeFitTest : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenStore(); }
  void cleanup() { CloseAll(); }

  // On 800 x 600 the window fits at one and a half times, not at twice.
  void SizeTheScreenCannotHoldIsNotOffered() {
    OpenPrompter();
    OpenWindow();
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 600));
    QVERIFY(Parts(form()).BoardSizes().Fits(BoardSize::OneAndAHalf));
    QVERIFY(!Parts(form()).BoardSizes().Fits(BoardSize::Double));
    // The menu judges again as it opens.
    emit form().findChild<QMenu*>("MOptions")->aboutToShow();
    QVERIFY(Action("MSizeClassic")->isEnabled());
    QVERIFY(Action("MSizeOneAndAHalf")->isEnabled());
    QVERIFY(!Action("MSizeDouble")->isEnabled());
  }

  // How to play at twice the size would be taller than this screen: it fits, and scrolls.
  void HowToPlayFitsTheScreen() {
    OpenPrompter();
    OpenWindow();
    THowToPlay box(&form(), ClientScale(4));
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(room.contains(QRect(box.pos(), box.size())));
    QVERIFY(box.height() < ClientScale(4).ToWindow(440));
  }

  void SavedSizeTheScreenCannotHoldOpensClassic() {
    AidChoices saved;
    saved.boardSize = BoardSize::Double;
    const auto packed = static_cast<std::int32_t>(PackAids(saved));
    {
      SettingsStore store;
      QVERIFY(store.OpenKey(true));
      QVERIFY(store.WriteInteger("Aids", packed));
    }
    OpenPrompter();
    OpenWindow();
    QCOMPARE(Parts(form()).ClientArea()->size(), QSize(402, 282));
    QVERIFY(Action("MSizeClassic")->isChecked());
    form_.reset();
    // The player chose nothing: the saved choice waits for a larger screen.
    SettingsStore store;
    QVERIFY(store.OpenKey(false));
    QCOMPARE(store.ReadInteger("Aids"), std::optional<std::int32_t>(packed));
  }
};

int main(int argc, char* argv[]) {
  return morvane::test::RunOnScreen<BoardSizeFitTest>(argc, argv, 800, 600);
}
#include "board_size_fit_test.moc"
