// Answers the game's dialogs and message boxes in place of a person, and notes what was asked.
#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

#include "champions/prompter.h"

namespace morvane {

class FakePrompter : public Prompter {
 public:
  using Answer = std::function<void(QDialog&)>;

  FakePrompter() { SetPrompter(this); }
  ~FakePrompter() override { SetPrompter(nullptr); }

  // Shows the dialog without a modal loop and lets the next answer act on it; the answer is
  // expected to close it.
  int Exec(QDialog& dialog) override {
    events << "exec " + dialog.objectName();
    if (answers.empty()) {
      events << "no answer";
      return QDialog::Rejected;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    dialog.show();
    answer(dialog);
    if (dialog.isVisible()) {
      events << "left open";
      dialog.hide();
      return QDialog::Rejected;
    }
    return dialog.result();
  }
  void ShowMessage(QWidget*, const QString& text) override { events << "message " + text; }
  bool AskYesNo(QWidget*, const QString& caption, const QString& text) override {
    events << "ask " + caption + " " + text;
    return yes;
  }
  void Beep() override { events << "beep"; }

  std::deque<Answer> answers;
  bool yes = false;
  QStringList events;
};

}  // namespace morvane
