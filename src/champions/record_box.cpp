#include "record_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "champions/champions_storage.h"
#include "champions/dialog_placement.h"
#include "champions/name_validator.h"
#include "champions/prompter.h"
#include "store/store_problem.h"
#include "ui_record_box.h"

namespace morvane {

namespace {

int InkWidth(const QFontMetrics& metrics, const QString& text) {
  return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

// The label keeps its width unless its text needs more, and ends before `next` begins: a text
// wider than the room there, in some language or font, is set smaller until it fits.
void FitLabelBefore(QLabel& label, const QWidget& next) {
  constexpr int kSmallestPixels = 6;
  const int room = next.x() - label.x();
  QFont font = label.font();
  int pixels = QFontInfo(font).pixelSize();
  while (InkWidth(QFontMetrics(font), label.text()) > room && pixels > kSmallestPixels) {
    font.setPixelSize(--pixels);
    label.setFont(font);
  }
  const int needed = InkWidth(label.fontMetrics(), label.text());
  label.resize(std::min(std::max(needed, label.width()), room), label.height());
}

}  // namespace

TRecordBox::TRecordBox(SettingsStore& store, const TRecordInfo& info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TRecordBox>()),
      store_(store),
      info_(info) {
  ui_->setupUi(this);
  FitLabelBefore(*ui_->Label1, *ui_->EditName);
  ui_->EditName->setValidator(new NameValidator(ui_->EditName));
  connect(ui_->EditName, &QLineEdit::textChanged, this, &TRecordBox::EditNameChange);
  connect(ui_->OKBtn, &QPushButton::clicked, this, &TRecordBox::OKBtnClick);
  connect(ui_->CanselBtn, &QPushButton::clicked, this, &QDialog::reject);
  EditNameChange();
  ui_->EditName->installEventFilter(this);

  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    move(CentredOver(screen->geometry(), OuterSize(*this, parent ? parent->window() : nullptr)));
  }
}

TRecordBox::~TRecordBox() = default;

// The name is offered selected, so that typing a name replaces it. Selected once the field has
// the focus, not before: a reader that heard of the selection first would speak the name before
// the dialog's title, or twice.
bool TRecordBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->EditName && event->type() == QEvent::FocusIn && !nameOffered_) {
    nameOffered_ = true;
    // After the focus is told: a reader then finds the name selected as it reads the field. Not
    // once the player has begun to type.
    QLineEdit* edit = ui_->EditName;
    QTimer::singleShot(0, edit, [edit, offered = edit->text()] {
      if (!edit->isModified() && edit->text() == offered) edit->selectAll();
    });
  }
  return QDialog::eventFilter(watched, event);
}

void TRecordBox::keyPressEvent(QKeyEvent* event) {
  // The name is only given up through Cancel or the close box.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TRecordBox::EditNameChange() {
  ui_->OKBtn->setEnabled(!ui_->EditName->text().isEmpty());
}

void TRecordBox::OKBtnClick() {
  // Another copy of the game may have entered a champion since this game ended: the record goes
  // into the table as it is stored when OK is pressed.
  const ChampionRecord record{NameBytes(ui_->EditName->text().toStdU32String()), info_};
  for (;;) {
    switch (EnterChampion(store_, record)) {
      case EntryOutcome::Stored:
        accept();
        return;
      case EntryOutcome::NoRoom:
        CurrentPrompter().ShowMessage(this, tr("Your result no longer ranks among the ten best."));
        accept();
        return;
      case EntryOutcome::Refused:
        // Often passing (another copy busy, a disk being freed): the name typed is kept for a try.
        if (CurrentPrompter().AskYesNo(this, windowTitle(),
                                       tr("Your result could not be stored.") + "\n" +
                                           StoreProblemText(store_) + "\n\n" +
                                           tr("Try again with the same name?")))
          continue;
        reject();
        return;
    }
  }
}

}  // namespace morvane
