// The rules inside the program: opened from the "?" menu or F1, every key and short-cut listed,
// the cursors shown, in the player's language, closed by Escape, read by a screen reader.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

#include "ui/how_to_play.h"
#include "ui/translators.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

// Checks the rules dialog in two ways: through the window's menu action, where the prompter
// records what was opened, and by building THowToPlay directly on the open window to read its
// text, pictures, focus and accessible interface. Each test gets a fresh window from init, and
// cleanup closes it and resets the language. The expected words are English except in the one test
// that installs German.
class HowToPlayTest : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenAll(); }
  // QtTest runs this after a failed test too, so German texts cannot leak into the tests that
  // compare English ones.
  void cleanup() {
    CloseAll();
    InstallTranslators({});
  }

  void ItemFollowsAboutWithF1() {
    const QList<QAction*> items = form().findChild<QMenu*>("MHelp")->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], Action("MAbout"));
    QCOMPARE(items[1], Action("MHowToPlay"));
    QCOMPARE(items[1]->text(), QString("&How to play"));
    QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::Key_F1));
  }

  void OpensThroughThePrompter() {
    bool shown = false;
    // The cast gives null for another dialog class, so shown turns true only if the prompter was
    // handed a THowToPlay.
    prompter_->answers.push_back(
        [&shown](QDialog& dialog) { shown = qobject_cast<THowToPlay*>(&dialog) != nullptr; });
    Trigger("MHowToPlay");
    QCOMPARE(prompter_->events, QStringList({"exec HowToPlay"}));
    QVERIFY(shown);
  }

  void TellsTheRulesTheCursorsAndEveryShortCut() {
    THowToPlay box(&form());
    const QString text = box.PlainText();
    for (const char* part : {"clone", "jump", "two cells away", "cannot move", "Select this piece",
                             "Clone into this empty cell", "Jump the selected piece",
                             "Nothing can be done", "hourglass", "right mouse button", "Arrow keys",
                             "Space, Return", "Escape", "Say the state"})
      QVERIFY2(text.contains(QLatin1String(part)), part);
    // Each item of the menus that has a short-cut, with its keys.
    for (QAction* item : form().findChildren<QAction*>()) {
      // Actions without keys are skipped.
      if (item->shortcut().isEmpty()) continue;
      const QString line = item->shortcut().toString(QKeySequence::NativeText);
      QVERIFY2(text.contains(line), qPrintable(line));
      // Unless set separately, iconText is the menu text without its mnemonic mark: "&How to play"
      // becomes "How to play", which can be found in plain text.
      QVERIFY2(text.contains(item->iconText()), qPrintable(item->iconText()));
    }
    // Fixed keys, so that the test does not rest on the loop alone, which would pass if no action
    // had a short-cut.
    QVERIFY(text.contains("Ctrl+G") && text.contains("Ctrl+X") && text.contains("F1"));
    // The four cursors, as the board shows them.
    const QTextDocument* page = box.findChild<QTextEdit*>("Text")->document();
    for (const char* name : {"poin", "plus", "stop", "jump"}) {
      const QVariant picture =
          page->resource(QTextDocument::ImageResource, QUrl(QString("cursor:") + name));
      QVERIFY2(picture.isValid(), name);
      // Images compare equal only in the same format, so both sides are converted first. For
      // "poin" the page's picture is held against ":/cursors/poin.png".
      QCOMPARE(
          picture.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32),
          QImage(QString(":/cursors/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32));
    }
  }

  void EscapeCloses() {
    THowToPlay box(&form());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.findChild<QTextEdit*>("Text")->hasFocus());
    // The key goes to the focused text field, not to the dialog, so Escape has to close the box
    // from where the reader's focus really is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Rejected));
  }

  void SpeaksThePlayersLanguage() {
    QCOMPARE(InstallTranslators({"de-DE"}), QString("de"));
    // The window is built again after the translators are installed, so its menu texts are made in
    // German.
    form_.reset();
    OpenWindow();
    QCOMPARE(Action("MHowToPlay")->text(), QString("&Spielanleitung"));
    THowToPlay box(&form());
    QCOMPARE(box.windowTitle(), QString("Spielanleitung"));
    QVERIFY(box.PlainText().contains("Pfeiltasten"));
    QVERIFY(box.PlainText().contains("Strg+G"));
    QVERIFY(!box.PlainText().contains("Arrow keys"));
  }

  // A reader finds the text in the dialog, all of it, through the text interface.
  void ReaderGetsTheText() {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    // Accessibility is switched on by hand, since no screen reader is there to ask for it.
    platform->setActive(true);
    THowToPlay box(&form());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QString("How to play"));
    QAccessibleInterface* text = nullptr;
    for (int i = 0; i < dialog->childCount(); ++i)
      if (dialog->child(i)->textInterface()) text = dialog->child(i);
    // Still null if no child offers a text interface.
    QVERIFY(text);
    QCOMPARE(text->text(QAccessible::Name), QString("How to play"));
    QVERIFY(text->state().focused);
    QAccessibleTextInterface* reading = text->textInterface();
    // The end offset is exclusive, so 0 to characterCount covers the whole text.
    const QString all = reading->text(0, reading->characterCount());
    QVERIFY(all.contains("A move is a clone or a jump."));
    QVERIFY(all.contains("Clone into this empty cell."));
  }
};

// Written out instead of QTEST_MAIN because the accessibility installation belongs between
// creating the application and the first window, which init opens inside qExec.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InstallBoardAccessibility();
  HowToPlayTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "how_to_play_test.moc"
