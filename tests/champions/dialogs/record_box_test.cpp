/*
 * Drives TRecordBox directly, without a prompter or a modal loop: each test builds the box on the
 * fixture's store with the result 20, 5, 3, usually shows it, and works it by keys and clicks. The
 * outcome is read from the box's visibility and result, and from the records in the store. The
 * tests cover the layout, the keyboard handling, the 24-byte limit on the name, and the rule that
 * only OK writes. A test that leaves the box open ends with reject().
 */
#include "champions/record_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "common/champions_helpers.h"
#include "dialog_fixture.h"
#include "store/settings_store.h"

namespace morvane {

class RecordBoxTest : public QObject, DialogFixture {
  Q_OBJECT

 private slots:
  void init() { OpenStore(); }
  void cleanup() { CloseStore(); }

  void formHasItsControlsInPlace() {
    TRecordBox box(*store_, {20, 5, 3});
    QCOMPARE(box.windowTitle(), QString("You have entered Top Ten!"));
    QCOMPARE(box.size(), QSize(280, 73));
    // Equal minimum and maximum sizes mean the player cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    const struct {
      const char* name;
      QRect geometry;
      QString text;
    } controls[] = {
        {"EditName", {104, 10, 169, 21}, "Anonymous"},
        {"CanselBtn", {104, 40, 81, 25}, "&Cancel"},
        {"OKBtn", {192, 40, 81, 25}, "&OK"},
    };
    for (const auto& c : controls) {
      QWidget* widget = box.findChild<QWidget*>(c.name);
      // Names the missing control and leaves the test before the null pointer would be used.
      QVERIFY2(widget, c.name);
      QCOMPARE(widget->geometry(), c.geometry);
      // Read as a Qt property, because line edits and buttons both have "text" but share no class
      // that offers it.
      QCOMPARE(widget->property("text").toString(), c.text);
    }
    // The label keeps its place and its 80 pixels, wider only as its text needs in the font at
    // hand, and ends before the name field begins.
    auto& label = Child<QLabel>(box, "Label1");
    QCOMPARE(label.text(), QString("Enter your name:"));
    QCOMPARE(label.pos(), QPoint(8, 14));
    QCOMPARE(label.height(), 13);
    QVERIFY(label.width() >= 80);
    QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <= label.width());
    // Checked besides the advance, since a glyph may be drawn past its advance width and be
    // clipped.
    QVERIFY(label.fontMetrics().boundingRect(label.text()).right() < label.width());
    QVERIFY(label.geometry().right() < Child<QLineEdit>(box, "EditName").x());
    // maxLength counts UTF-16 units, not bytes; for names beyond ASCII the 24-byte limit is
    // reached sooner, as the rows of nameIsStoredAsTyped show.
    QCOMPARE(Child<QLineEdit>(box, "EditName").maxLength(), 24);
    QVERIFY(Child<QPushButton>(box, "OKBtn").isDefault());
    QVERIFY(Child<QPushButton>(box, "OKBtn").isEnabled());

    box.show();
    box.activateWindow();
    // A widget has the keyboard focus only in the active window, so the focus checks have to wait
    // for it.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(QApplication::focusWidget(), &Child<QLineEdit>(box, "EditName"));
    // Tab goes from the name to Cancel and then to OK, the order in which they stand on the form.
    QCOMPARE(box.focusWidget()->nextInFocusChain(), &Child<QPushButton>(box, "CanselBtn"));
    QCOMPARE(Child<QPushButton>(box, "CanselBtn").nextInFocusChain(),
             &Child<QPushButton>(box, "OKBtn"));
    box.reject();
  }

  // Over the middle of the desktop, by outer sizes, whatever the main window's place.
  void opensCentredOnTheDesktop() {
    QWidget mainWindow;
    // Placed off to one side, so that centring on the parent would give another position than
    // centring on the screen.
    mainWindow.setGeometry(30, 40, 402, 300);
    mainWindow.show();
    TRecordBox box(*store_, {20, 5, 3}, &mainWindow);
    box.show();
    const QRect screen = box.screen()->geometry();
    const QRect outer = box.frameGeometry();
    // The box's frame must add as much as the main window's does, so that the outer size used
    // below includes the borders.
    QCOMPARE(outer.size() - box.size(), mainWindow.frameGeometry().size() - mainWindow.size());
    // On an 800 by 600 screen at 0, 0, an outer size of 280 by 73 would give the corner 260, 263,
    // as the halves are rounded down.
    QCOMPARE(outer.topLeft(), QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                                     screen.y() + (screen.height() - outer.height()) / 2));
    box.reject();
  }

  void typingReplacesTheOfferedName() {
    TRecordBox box(*store_, {20, 5, 3});
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Offered selected once the field has the focus.
    QTRY_COMPARE(Child<QLineEdit>(box, "EditName").selectedText(), QString("Anonymous"));
    // Typed into whatever has the focus, so the test also fails if that is not the name field.
    Type(QApplication::focusWidget(), "Bo");
    QCOMPARE(Child<QLineEdit>(box, "EditName").text(), QString("Bo"));
    box.reject();
  }

  void okNeedsAName() {
    TRecordBox box(*store_, {20, 5, 3});
    box.show();
    auto& edit = Child<QLineEdit>(box, "EditName");
    auto& ok = Child<QPushButton>(box, "OKBtn");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QVERIFY(edit.text().isEmpty());
    QVERIFY(!ok.isEnabled());
    // Enter does not get past a disabled OK.
    QTest::keyClick(&edit, Qt::Key_Return);
    QVERIFY(box.isVisible());
    // No records at all, rather than an empty table: Enter wrote nothing.
    QVERIFY(!StoredRecords(*store_));
    QTest::keyClicks(&edit, "x");
    QVERIFY(ok.isEnabled());
    // OK must follow every change of the text, not just the first one.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QVERIFY(!ok.isEnabled());
    box.reject();
  }

  void nameIsStoredAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("spaces only") << "   " << QByteArray("   ");
    QTest::newRow("spaces around") << " Al " << QByteArray(" Al ");
    // One byte a letter, so 24 of the 30 are kept.
    QTest::newRow("cut at 24") << QString(30, 'w') << QByteArray(24, 'w');
    // Names are stored as UTF-8, so the last letter takes the two bytes c3 ab.
    QTest::newRow("latin-1") << QString::fromUtf8("Zoë") << QByteArray("Zo\xc3\xab");
    QTest::newRow("cyrillic") << QString::fromUtf8("Ольга") << QString::fromUtf8("Ольга").toUtf8();
    QTest::newRow("cjk") << QString::fromUtf8("Jan 日本") << QString::fromUtf8("Jan 日本").toUtf8();
    QTest::newRow("beyond the first plane")
        << QString::fromUtf8("A😀B") << QString::fromUtf8("A😀B").toUtf8();
    // The field stops where the 24 bytes are full: a letter that would not fit is refused.
    QTest::newRow("cyrillic cut at 24 bytes")
        << QString(13, QChar(0x436)) << QString(12, QChar(0x436)).toUtf8();
    // Анна is 8 bytes, the hyphen 1, Мария 10 and the space 1, which makes 20; two more letters of
    // 2 bytes fill the 24.
    QTest::newRow("mixed cut at 24 bytes")
        << QString::fromUtf8("Анна-Мария Ивановна") << QString::fromUtf8("Анна-Мария Ив").toUtf8();
    // Each emoji takes 4 bytes, so six fit. Each is also two UTF-16 units, and a cut must not
    // split the pair.
    QTest::newRow("emoji cut at 24 bytes")
        << QString::fromUtf8("😀😀😀😀😀😀😀") << QString::fromUtf8("😀😀😀😀😀😀").toUtf8();
  }
  void nameIsStoredAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    TRecordBox box(*store_, {20, 5, 3});
    box.show();
    // Enter presses the default button.
    auto& edit = Child<QLineEdit>(box, "EditName");
    edit.clear();
    Type(&edit, typed);
    // The field itself already holds the cut name, so the player sees what will be stored.
    QCOMPARE(edit.text().toUtf8(), stored);
    QTest::keyClick(&edit, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
    const auto records = StoredRecords(*store_);
    QVERIFY(records);
    QCOMPARE(records->size(), size_t{1});
    QCOMPARE(QByteArray::fromStdString(records->front().name), stored);
    // The result given to the constructor is stored unchanged beside the name.
    QCOMPARE(records->front().result, (TRecordInfo{20, 5, 3}));
  }

  // Inside a full field a letter typed or pasted is cut where the bytes run out, and the rest of
  // the name stays as it was.
  void aFullFieldCutsWhatIsInsertedNotWhatIsThere() {
    TRecordBox box(*store_, {20, 5, 3});
    box.show();
    auto& edit = Child<QLineEdit>(box, "EditName");
    edit.clear();
    const QString eleven(11, QChar(0x436));
    Type(&edit, eleven + "z");  // 23 bytes
    edit.setCursorPosition(3);
    Type(&edit, QString::fromUtf8("я"));
    // The letter needs 2 bytes and just 1 is free, so it is refused; the "z" at the end is not
    // pushed out for it.
    QCOMPARE(edit.text(), eleven + "z");
    Type(&edit, "q");
    // One byte fits, brings the name to 24, and goes in at the cursor.
    QCOMPARE(edit.text(), eleven.left(3) + "q" + eleven.mid(3) + "z");
    QCOMPARE(edit.cursorPosition(), 4);
    // A paste keeps what fits of it, the letters before the cut.
    edit.setText("ab");
    edit.setCursorPosition(1);
    edit.insert(QString::fromUtf8("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"));
    // "ab" leaves 22 bytes, room for eleven letters of 2 bytes each; the "b" after the cursor
    // stays.
    QCOMPARE(edit.text(), "a" + QString(11, QChar(0x416)) + "b");
    QCOMPARE(edit.text().toUtf8().size(), 24);
    box.reject();
  }

  void escapeDoesNotClose() {
    TRecordBox box(*store_, {20, 5, 3});
    box.show();
    // Sent to the field, the box and a button in turn, since the key may arrive at any of them.
    QTest::keyClick(&Child<QLineEdit>(box, "EditName"), Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyClick(&Child<QPushButton>(box, "CanselBtn"), Qt::Key_Escape);
    QVERIFY(box.isVisible());
    box.reject();
  }

  void cancelAndCloseBoxWriteNothing_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("cancel") << false;
    QTest::newRow("close box") << true;
  }
  void cancelAndCloseBoxWriteNothing() {
    QFETCH(bool, byCloseBox);
    QVERIFY(StoreRecords(*store_, {Rec("Old", 9, 9, 1)}));
    const auto before = store_->ReadBytes("Data");
    TRecordBox box(*store_, {20, 5, 3});
    box.show();
    if (byCloseBox) {
      // Closing a QDialog by its title bar goes through closeEvent, a different path from the
      // Cancel button, yet it must end as Rejected too.
      QVERIFY(box.close());
    } else {
      Press(box, "CanselBtn");
    }
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Rejected));
    QCOMPARE(store_->ReadBytes("Data"), before);
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::RecordBoxTest)
#include "record_box_test.moc"
