/*
 * Answers for the person at the window as long as the object lives: the constructor registers it
 * with SetPrompter and the destructor clears that again. Exec fills in the name fields, clicks at
 * most two buttons and returns a result, while messages and questions are only recorded and, where
 * needed, answered by a draw. The draws come from the caller's generator, so one more or one fewer
 * here changes whatever that generator decides next.
 */
#include "random_prompter.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace morvane::stress {

RandomPrompter::RandomPrompter(SeededRandom& rng) : rng_(rng) {
  SetPrompter(this);
}

RandomPrompter::~RandomPrompter() {
  SetPrompter(nullptr);
}

// One name in ten is 25 to 40 characters, past the table's 24 bytes; the others run from 0 to 24,
// so empty names occur too. The range 'A' to 'z' also takes in the punctuation between 'Z' and
// 'a'.
QString RandomPrompter::RandomName() {
  static const char32_t kOdd[] = {U'\t',     U'\x7f',    U'\xe9', U'\xff', U'\x100',
                                  U'\x263a', U'\x1F600', U' ',    U'?'};
  QString name;
  const int length = rng_.Percent(10) ? rng_.Between(25, 40) : rng_.Between(0, 24);
  for (int i = 0; i < length; ++i) {
    const char32_t c = rng_.Percent(80) ? char32_t(rng_.Between('A', 'z'))
                                        : kOdd[rng_.Below(int(std::size(kOdd)))];
    name += QString::fromUcs4(&c, 1);
  }
  return name;
}

int RandomPrompter::Exec(QDialog& dialog) {
  dialogs.push_back(dialog.objectName());
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    // Typed as a person types: the edit's own length limit applies.
    edit->clear();
    edit->insert(RandomName());
  }
  bool finished = false;
  QObject::connect(&dialog, &QDialog::finished, &dialog, [&finished] { finished = true; });
  const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
  // Below(3) gives 0, 1 or 2 presses. The isEmpty test must come before the draw, since Below
  // cannot take a count of 0. click() runs its slots at once, so `finished` is up to date when the
  // loop tests it.
  for (int presses = rng_.Below(3); presses > 0 && !buttons.isEmpty() && !finished; --presses) {
    QPushButton* button = buttons[rng_.Below(int(buttons.size()))];
    // The dialog itself is never shown here, so isVisible() would be false for every button;
    // isVisibleTo asks whether it would show along with the dialog.
    if (button->isEnabled() && button->isVisibleTo(&dialog)) button->click();
  }
  // A button that ends the dialog gives its result; otherwise OK, cancel or the close box.
  return finished ? dialog.result() : (rng_.Percent(50) ? QDialog::Accepted : QDialog::Rejected);
}

void RandomPrompter::ShowMessage(QWidget*, const QString& text) {
  messages.push_back(text);
}

bool RandomPrompter::AskYesNo(QWidget*, const QString& caption, const QString&) {
  questions.push_back(caption);
  return rng_.Percent(50);
}

bool RandomPrompter::Confirm(QWidget*, const QString& caption, const QString&) {
  questions.push_back(caption);
  return rng_.Percent(50);
}

void RandomPrompter::Beep() {
  ++beeps;
}

}  // namespace morvane::stress
