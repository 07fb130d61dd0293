// The aids in the menus: their items after the classic ones, every aid off on a fresh store, and
// the one value of their own that changes only when the player changes an aid, byte for byte.
#include <QFile>
#include <QMenu>
#include <QTest>

#include "ui/aid_choices.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

// A file that cannot be opened reads as empty, so a test that looks for something missing from the
// bytes must first make sure there are any.
QByteArray FileBytes(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// QVERIFY and QCOMPARE return from this helper only: a failure is recorded, but the calling test
// goes on. The file is closed, and so flushed, when `file` goes out of scope.
void WriteFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The file's lines without the one of "Aids", and that line.
std::pair<QByteArray, QByteArray> WithoutAids(const QByteArray& bytes) {
  // Taking a line out of the list also removes one line break from the joined text, so a file that
  // only gained the "Aids" line compares equal to its earlier bytes. Without such a line the
  // second result is empty and the first is the whole file.
  QList<QByteArray> lines = bytes.split('\n');
  QByteArray aids;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (!lines[i].startsWith("Aids=")) continue;
    aids = lines.takeAt(i);
    break;
  }
  return {lines.join('\n'), aids};
}

// Separators appear as "-", so the comparison covers the grouping of the items as well as their
// order.
QStringList Items(QMenu& menu) {
  QStringList items;
  for (QAction* item : menu.actions()) items << (item->isSeparator() ? QString("-") : item->text());
  return items;
}

}  // namespace

// Each test gets a store of its own from init() and opens its window itself, so it can first write
// the values the window is to find.
class AidsMenuTest : public QObject, WindowFixture {
  Q_OBJECT

  QString File() const { return store_->SettingsFile(); }

 private slots:
  void init() { OpenStore(); }
  void cleanup() { CloseAll(); }

  void NewItemsComeAfterTheClassicOnes() {
    OpenWindow();
    QCOMPARE(Items(*form().findChild<QMenu*>("MGame")),
             QStringList({"&New", "&Champions", "-", "&Exit", "-", "&Undo", "&Redo", "&Hint"}));
    QCOMPARE(Items(*form().findChild<QMenu*>("MOptions")),
             QStringList({"Player and &computer", "Two &players", "-", "Quick play (no animated)",
                          "-", "Show whose &turn", "Show &legal moves", "Mark the &last move",
                          "&Ask before a new game", "-", "Board &size"}));
    QCOMPARE(Action("MUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(Action("MRedo")->shortcuts(),
             QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    QCOMPARE(Action("MHint")->shortcut(), QKeySequence("Ctrl+H"));
    for (const char* name : {"MShowTurn", "MLegalMoves", "MLastMove", "MAskNewGame"}) {
      QVERIFY2(Action(name)->isCheckable(), name);
      QVERIFY2(!Action(name)->isChecked(), name);
      // An exclusive action group would switch one aid off when another is chosen; outside a group
      // they can be on together.
      QVERIFY2(!Action(name)->actionGroup(), name);
    }
    QVERIFY(Parts(form()).Aids() == AidChoices{});
  }

  // A player who never touches an aid never has the value written.
  void AFreshStoreNeverGetsTheValue() {
    OpenWindow();
    // Closing comes before the file is read, so that a value written only on the way out would be
    // found too.
    form().close();
    // Without this the next check would also pass on a file that is missing or empty.
    QVERIFY(!FileBytes(File()).isEmpty());
    QVERIFY(!FileBytes(File()).contains("Aids"));
    SettingsStore store;
    QVERIFY(store.OpenKey(false));
    QVERIFY(!store.ReadInteger("Aids"));
  }

  // Another program's key, a comment and the champions stay as they were, byte for byte; only the
  // aids' own line comes and changes.
  void AChangedAidWritesItsValueAndNoOtherByte() {
    {
      SettingsStore store;
      QVERIFY(store.OpenKey(true));
      QVERIFY(store.WriteInteger("Config", 0x20000000));
      QVERIFY(store.WriteBytes("Data", QByteArray("\x2c\x4d\x2b\x69\x69\x1e\x1b\x1f", 8)));
    }
    WriteFile(File(), FileBytes(File()) + "; kept\n[Other]\nkey=value\n");
    OpenWindow();
    // Taken after the window has opened, so anything written at start-up is part of the baseline
    // and only the menu commands can make a difference.
    const QByteArray before = FileBytes(File());
    QVERIFY(!before.contains("Aids"));

    Trigger("MLegalMoves");
    const QByteArray once = FileBytes(File());
    QCOMPARE(WithoutAids(once).first, before);
    // Legal moves is bit 0x02, and no other aid is on.
    QCOMPARE(WithoutAids(once).second, QByteArray("Aids=2"));

    // Whose turn adds 0x01 to the 0x02 already there, making 3; the second legal-moves command
    // takes 0x02 away and leaves 1.
    Trigger("MShowTurn");
    Trigger("MLegalMoves");
    const QByteArray twice = FileBytes(File());
    QCOMPARE(WithoutAids(twice).first, before);
    QCOMPARE(WithoutAids(twice).second, QByteArray("Aids=1"));
  }

  void SavedChoicesComeBack_data() {
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<bool>("showTurn");
    QTest::addColumn<bool>("legalMoves");
    QTest::addColumn<bool>("lastMove");
    QTest::addColumn<bool>("askNewGame");
    QTest::newRow("none") << 0u << false << false << false << false;
    QTest::newRow("whose turn, ask") << 0x9u << true << false << false << true;
    // 0x26 is the double size 0x20, last move 0x04 and legal moves 0x02; the size has no column
    // here but must not disturb the marks.
    QTest::newRow("marks, double size") << 0x26u << false << true << true << false;
    // 0x4F has all four mark bits set, but the unknown bit 0x40 makes the whole value read as
    // every aid off.
    QTest::newRow("damaged") << 0x4Fu << false << false << false << false;
  }
  void SavedChoicesComeBack() {
    QFETCH(quint32, stored);
    QFETCH(bool, showTurn);
    QFETCH(bool, legalMoves);
    QFETCH(bool, lastMove);
    QFETCH(bool, askNewGame);
    {
      SettingsStore store;
      QVERIFY(store.OpenKey(true));
      QVERIFY(store.WriteInteger("Aids", static_cast<std::int32_t>(stored)));
    }
    OpenWindow();
    QCOMPARE(Action("MShowTurn")->isChecked(), showTurn);
    QCOMPARE(Action("MLegalMoves")->isChecked(), legalMoves);
    QCOMPARE(Action("MLastMove")->isChecked(), lastMove);
    QCOMPARE(Action("MAskNewGame")->isChecked(), askNewGame);
    // The menu's check marks and the window's own choices are read separately, so a menu that
    // shows an aid the window does not apply is noticed.
    QCOMPARE(Parts(form()).Aids().legalMoves, legalMoves);
  }

  // The board's size is another aid's: changing a mark keeps it.
  void AChangeKeepsTheOtherAidsBits() {
    {
      SettingsStore store;
      QVERIFY(store.OpenKey(true));
      // 0x12 is the one-and-a-half size 0x10 with legal moves 0x02. Switching on last move adds
      // 0x04 and must give 0x16, with the other two bits kept.
      QVERIFY(store.WriteInteger("Aids", 0x12));
    }
    OpenWindow();
    Trigger("MLastMove");
    // The window is still open here, so the value must have been saved when the aid changed and
    // not first at closing.
    SettingsStore store;
    QVERIFY(store.OpenKey(false));
    QCOMPARE(store.ReadInteger("Aids"), std::optional<std::int32_t>(0x16));
  }

  void LegalMovesShowOnlyWhileChosen() {
    OpenWindow();
    // Checked before the command as well, so that the later differences can only come from the
    // aid. Cell 1 lies next to the piece in cell 0, and the pictures of both change.
    QVERIFY(ShowsTile(form(), 1, 0));
    QVERIFY(ShowsTile(form(), 0, 2));
    Trigger("MLegalMoves");
    QVERIFY(!ShowsTile(form(), 1, 0));
    QVERIFY(!ShowsTile(form(), 0, 2));
    QVERIFY(ShowsTile(form(), 2, 0));  // no clone reaches it
    // The piece at the far end of the row keeps its plain picture while the aid is on.
    QVERIFY(ShowsTile(form(), 6, 1));
    // The same command switches the aid off again, and both cells must return to exactly the
    // pictures they had at the start.
    Trigger("MLegalMoves");
    QVERIFY(ShowsTile(form(), 1, 0));
    QVERIFY(ShowsTile(form(), 0, 2));
  }
};

QTEST_MAIN(AidsMenuTest)
#include "aids_menu_test.moc"
