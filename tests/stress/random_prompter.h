// Answers every dialog and message of the game at once, at random: names typed into the name
// entry (letters, control characters, characters one byte cannot hold, too long), buttons
// pressed, OK or cancel, yes or no. Nothing waits on a modal loop.
#pragma once

#include <QStringList>

#include "champions/prompter.h"
#include "game/random_play.h"

namespace morvane::stress {

class RandomPrompter : public Prompter {
 public:
  explicit RandomPrompter(SeededRandom& rng);
  ~RandomPrompter() override;

  int Exec(QDialog& dialog) override;
  void ShowMessage(QWidget* parent, const QString& text) override;
  bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override;
  bool Confirm(QWidget* parent, const QString& caption, const QString& text) override;
  void Beep() override;

  QStringList messages;   // every text shown, in order
  QStringList dialogs;    // the object names of the dialogs shown
  QStringList questions;  // the captions of the yes/no questions
  int beeps = 0;

 private:
  QString RandomName();

  SeededRandom& rng_;
};

}  // namespace morvane::stress
