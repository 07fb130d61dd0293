// Every modal dialog and message box of the game goes through here, so that tests can answer them
// without waiting on a modal loop.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace morvane {

class Prompter {
 public:
  virtual ~Prompter() = default;
  // The dialog's result: QDialog::Accepted (1, OK) or QDialog::Rejected (0, cancel or close box).
  virtual int Exec(QDialog& dialog);
  // A simple message with one OK button.
  virtual void ShowMessage(QWidget* parent, const QString& text);
  // A warning with Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);
  // A question with Yes and No, No the default, before something is given up; true for Yes.
  virtual bool Confirm(QWidget* parent, const QString& caption, const QString& text);
  virtual void Beep();
};

// The prompter in use; tests install their own and put nullptr back for the standard one.
Prompter& CurrentPrompter();
void SetPrompter(Prompter* prompter);

}  // namespace morvane
