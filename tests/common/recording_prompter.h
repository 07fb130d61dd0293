// Answers the game's dialogs and message boxes in place of a player, and notes each in order:
// "exec <dialog's object name>", "message <text>", "ask <caption> <text>",
// "confirm <caption> <text>", "beep".
#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

#include "champions/prompter.h"

namespace morvane::test {

class RecordingPrompter : public Prompter {
 public:
  using Answer = std::function<void(QDialog&)>;

  // What becomes of a dialog that no answer closes.
  enum class Unanswered {
    // Closed as by its close box, the dialog's own reject included: a window test goes on as
    // a player who closed it would.
    kCloseBox,
    // Noted as "no answer" (none was there; the dialog is not even shown) or "left open" (the
    // answer did not close it), then hidden and rejected past the dialog's own reject: a test
    // of one dialog sees what it forgot to answer.
    kNoted,
  };

  explicit RecordingPrompter(Unanswered unanswered = Unanswered::kCloseBox)
      : unanswered_(unanswered) {
    SetPrompter(this);
  }
  ~RecordingPrompter() override { SetPrompter(nullptr); }
  RecordingPrompter(const RecordingPrompter&) = delete;
  RecordingPrompter& operator=(const RecordingPrompter&) = delete;

  // Shows the dialog without a modal loop and hands it to the next answer, or to `otherwise`
  // once the answers are used up.
  int Exec(QDialog& dialog) override {
    events << "exec " + dialog.objectName();
    Answer answer = otherwise;
    if (!answers.empty()) {
      answer = std::move(answers.front());
      answers.pop_front();
    }
    if (!answer && unanswered_ == Unanswered::kNoted) {
      events << "no answer";
      return QDialog::Rejected;
    }
    dialog.show();
    if (answer) answer(dialog);
    if (dialog.isVisible()) {
      if (unanswered_ == Unanswered::kCloseBox) {
        dialog.reject();
      } else {
        events << "left open";
        dialog.hide();
        return QDialog::Rejected;
      }
    }
    return dialog.result();
  }
  void ShowMessage(QWidget*, const QString& text) override {
    events << "message " + text;
    if (onMessage) onMessage();
  }
  bool AskYesNo(QWidget*, const QString& caption, const QString& text) override {
    events << "ask " + caption + " " + text;
    if (onAsk) onAsk();
    return yes;
  }
  bool Confirm(QWidget*, const QString& caption, const QString& text) override {
    events << "confirm " + caption + " " + text;
    return confirmYes;
  }
  void Beep() override { events << "beep"; }

  std::deque<Answer> answers;
  Answer otherwise;         // for every dialog after the queued answers
  bool yes = false;         // the answer to every yes/no question
  bool confirmYes = false;  // the answer to every question before something is given up
  QStringList events;
  std::function<void()> onMessage;  // runs after a message is noted
  std::function<void()> onAsk;      // runs after a question is noted, before its answer

 private:
  Unanswered unanswered_;
};

}  // namespace morvane::test
