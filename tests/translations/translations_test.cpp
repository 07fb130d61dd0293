// The desktop's language picks the translation; every text with a fixed width still fits in it.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "champions/champions_dialog.h"
#include "champions/champions_table.h"
#include "champions/end_texts.h"
#include "champions/record_box.h"
#include "common/offscreen_screen.h"
#include "ui/aid_texts.h"
#include "ui/board_texts.h"
#include "ui/client_scale.h"
#include "ui/translators.h"
#include "ui/turn_panel.h"
#include "ui/ui_fixture.h"

using namespace morvane;

namespace {

const char* const kSizeItems[] = {"MSizeClassic", "MSizeOneAndAHalf", "MSizeDouble"};

}  // namespace
using namespace morvane::test;

namespace {

// Every language the game speaks, English first; "C" stands for a desktop without one.
const QStringList kLanguages = {"C", "de", "fr", "es", "ru"};

// The grid's cells are drawn 2 pixels in from their left edge and lose 1 pixel to the grid line.
constexpr int kGridTextInset = 2;
constexpr int kGridLine = 1;
// A push button's frame and a little air on each side of its text.
constexpr int kButtonMargin = 4;

QString Plain(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Pixels from the left edge of where the text is drawn to the right edge of its ink.
int TextWidth(const QWidget& widget, const QString& text) {
  return widget.fontMetrics().boundingRect(Plain(text)).right() + 1;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TemporaryStore> store_;
  std::unique_ptr<RecordingPrompter> prompter_;

  // The game's top-level menu titles as the window shows them.
  static QStringList MenuTitles(TFormMain& form) {
    QStringList titles;
    for (QAction* menu : form.findChild<QMenuBar*>()->actions()) titles << menu->text();
    return titles;
  }

  static void CheckButtonFits(const QAbstractButton& button) {
    const int needed = TextWidth(button, button.text()) + 2 * kButtonMargin;
    if (needed > button.width())
      QFAIL(qPrintable(QString("button \"%1\" needs %2 pixels, has %3")
                           .arg(button.text())
                           .arg(needed)
                           .arg(button.width())));
  }

 private slots:
  void init() {
    store_ = std::make_unique<TemporaryStore>();
    QVERIFY(store_->valid());
    prompter_ = std::make_unique<RecordingPrompter>();
  }
  void cleanup() {
    InstallTranslators({});
    prompter_.reset();
    store_.reset();
  }

  void ChoosesTheFirstLanguageTheGameSpeaks_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Swiss French") << QStringList{"fr-CH", "de-CH"} << "fr";
    QTest::newRow("Spanish") << QStringList{"es"} << "es";
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << "ru";
    QTest::newRow("unknown, then Spanish") << QStringList{"it-IT", "it", "es-ES"} << "es";
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("unknown only") << QStringList{"it-IT", "ja"} << "";
    QTest::newRow("none") << QStringList{} << "";
  }
  void ChoosesTheFirstLanguageTheGameSpeaks() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(InstallTranslators(uiLanguages), chosen);
  }

  // One text per language shows that the window reads its translation; Qt's standard buttons
  // come from Qt's own translation of the same language.
  void WindowAndQtButtonsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("C") << "C" << QStringList{"&Game", "&Options", "Level", "&?"} << "&Yes"
                       << "&No";
    QTest::newRow("de") << "de" << QStringList{"&Spiel", "&Optionen", "Stufe", "&?"} << "&Ja"
                        << "&Nein";
    QTest::newRow("fr") << "fr" << QStringList{"&Jeu", "&Options", "Niveau", "&?"} << "&Oui"
                        << "&Non";
    QTest::newRow("es") << "es" << QStringList{"&Juego", "&Opciones", "Nivel", "&?"} << "&Sí"
                        << "&No";
    QTest::newRow("ru") << "ru" << QStringList{"&Игра", "&Параметры", "Уровень", "&?"} << "&Да"
                        << "&Нет";
  }
  void WindowAndQtButtonsSpeakTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    InstallTranslators({language});
    TFormMain form;
    QCOMPARE(MenuTitles(form), menus);
    QMessageBox box(QMessageBox::Warning, "", "", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(box.button(QMessageBox::No)->text(), no);
  }

  void PanelTextsFit_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }
  void PanelTextsFit() {
    QFETCH(QString, language);
    InstallTranslators({language});
    TFormMain form;
    for (const char* name : {"Label11", "Label1", "LBlue"}) {
      const QLabel* label = form.findChild<QLabel*>(name);
      QVERIFY(label);
      const int needed = TextWidth(*label, label->text());
      if (needed > label->width() + TFormMain::kSideNameOverhang)
        QFAIL(qPrintable(QString("%1 \"%2\" needs %3 pixels, has %4")
                             .arg(name, label->text())
                             .arg(needed)
                             .arg(label->width())));
    }
    // The scores stay clear of the side names.
    const QLabel* red = form.findChild<QLabel*>("Label1");
    const QLabel* blue = form.findChild<QLabel*>("LBlue");
    QVERIFY(red->geometry().right() < form.findChild<QLabel*>("LRedRat")->x());
    QVERIFY(blue->geometry().right() < form.findChild<QLabel*>("LBlueRat")->x());
  }

  // The aids' line under the scores wraps its words: every text it shows fits its height, and the
  // marks of whose turn it is stay inside the scores' frame; at every size of the board, where
  // the marks grow with it.
  void AidTextsFit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("size");
    for (const QString& language : kLanguages)
      for (int size = 0; size < 3; ++size)
        QTest::newRow(qPrintable(language + '/' + QString::number(size))) << language << size;
  }
  void AidTextsFit() {
    QFETCH(QString, language);
    QFETCH(int, size);
    InstallTranslators({language});
    TFormMain classic;
    TFormMain form;
    QAction* item = form.findChild<QAction*>(kSizeItems[size]);
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QVERIFY(item->isChecked());
    const ClientScale scale = ClientScale::Of(static_cast<BoardSize>(size));
    const QLabel* line = form.findChild<QLabel*>("LTurnLine");
    const QWidget* frame = form.findChild<QWidget*>("Bevel2");
    QVERIFY(line && frame);
    const QStringList texts = {
        TurnPanel::Thinking(),
        EndTexts::Result(49, 0) + '\n' + AidTexts::NextGame(),
        EndTexts::Result(0, 49) + '\n' + AidTexts::NextGame(),
        EndTexts::Result(24, 24) + '\n' + AidTexts::NextGame(),
        AidTexts::NothingToUndo(),
        AidTexts::NothingToRedo(),
        AidTexts::NoHintGameOver(),
        BoardTexts::WaitForComputer(),
        BoardTexts::WaitForMove(),
    };
    QLabel probe;
    probe.setFont(line->font());
    probe.setWordWrap(true);
    for (const QString& text : texts) {
      probe.setText(text);
      const int needed = probe.heightForWidth(line->width());
      if (needed > line->height())
        QFAIL(qPrintable(
            QString("\"%1\" needs %2 pixels, has %3").arg(text).arg(needed).arg(line->height())));
    }
    for (const char* name : {"LRedTurn", "LBlueTurn"}) {
      const QWidget* mark = form.findChild<QWidget*>(name);
      const QWidget* classicMark = classic.findChild<QWidget*>(name);
      QVERIFY(mark && classicMark);
      QVERIFY2(mark->geometry().right() < frame->geometry().right(), name);
      QCOMPARE(mark->height(), scale.ToWindow(classicMark->height()));
    }
  }

  void ChampionsDialogTextsFit_data() { PanelTextsFit_data(); }
  void ChampionsDialogTextsFit() {
    QFETCH(QString, language);
    InstallTranslators({language});
    SettingsStore store;
    QVERIFY(store.OpenKey(true));
    TFChampions dialog(store, nullptr);
    const QTableWidget* grid = dialog.findChild<QTableWidget*>("StringGrid");
    QVERIFY(grid);
    for (int column = 0; column < grid->columnCount(); ++column) {
      const QString header = grid->item(0, column)->text();
      const int needed = TextWidth(*grid, header) + kGridTextInset;
      const int room = grid->columnWidth(column) - kGridLine;
      if (needed > room)
        QFAIL(qPrintable(
            QString("header \"%1\" needs %2 pixels, has %3").arg(header).arg(needed).arg(room)));
    }
    for (const char* name : {"OKBtn", "ClearBtn"}) {
      const QPushButton* button = dialog.findChild<QPushButton*>(name);
      QVERIFY(button);
      CheckButtonFits(*button);
      if (QTest::currentTestFailed()) return;
    }
  }

  void NameEntryTextsFit_data() { PanelTextsFit_data(); }
  void NameEntryTextsFit() {
    QFETCH(QString, language);
    InstallTranslators({language});
    SettingsStore store;
    QVERIFY(store.OpenKey(true));
    TRecordBox box(store, TRecordInfo{30, 10, 3}, nullptr);
    for (const char* name : {"OKBtn", "CanselBtn"}) {
      const QPushButton* button = box.findChild<QPushButton*>(name);
      QVERIFY(button);
      CheckButtonFits(*button);
      if (QTest::currentTestFailed()) return;
    }
    const QLabel* prompt = box.findChild<QLabel*>("Label1");
    const QLineEdit* name = box.findChild<QLineEdit*>("EditName");
    QVERIFY(prompt && name);
    const int promptEnd = prompt->x() + TextWidth(*prompt, prompt->text());
    QVERIFY2(promptEnd <= name->x(), qPrintable(QString("\"%1\" ends at %2, the name begins at %3")
                                                    .arg(prompt->text())
                                                    .arg(promptEnd)
                                                    .arg(name->x())));
    // The label itself ends before the name field, and its text fits in it.
    QVERIFY(prompt->geometry().right() < name->x());
    QVERIFY(TextWidth(*prompt, prompt->text()) <= prompt->width());
    QVERIFY(prompt->fontMetrics().horizontalAdvance(prompt->text()) <= prompt->width());
    // The name offered is stored as it is shown: it fits in the table's 24 bytes.
    QVERIFY(!name->text().isEmpty());
    QVERIFY(NameFits(name->text().toStdU32String()));
  }
};

int main(int argc, char* argv[]) {
  // A screen that holds the window at every size of the board.
  return morvane::test::RunOnScreen<TranslationsTest>(argc, argv, 1600, 1200);
}
#include "translations_test.moc"
