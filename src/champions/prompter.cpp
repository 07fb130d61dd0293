/*
 * Shows the standard Qt dialogs and message boxes, unless SetPrompter has put another object in
 * their place for CurrentPrompter to hand out.
 */
#include "prompter.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include "simple_box.h"

namespace morvane {

namespace {

// Not owned: whoever installs a prompter must put nullptr back before destroying it, or
// CurrentPrompter returns a dangling reference.
Prompter* installed = nullptr;

}  // namespace

int Prompter::Exec(QDialog& dialog) {
  return dialog.exec();
}

void Prompter::ShowMessage(QWidget* parent, const QString& text) {
  MakeSimpleBox(parent, text)->exec();
}

bool Prompter::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
  // Enter answers Yes here; Esc or the close box counts as No, hence false.
  return QMessageBox::warning(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::Yes) == QMessageBox::Yes;
}

bool Prompter::Confirm(QWidget* parent, const QString& caption, const QString& text) {
  return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void Prompter::Beep() {
  QApplication::beep();
}

Prompter& CurrentPrompter() {
  // Built on the first call and kept until the program exits.
  static Prompter standard;
  return installed ? *installed : standard;
}

void SetPrompter(Prompter* prompter) {
  installed = prompter;
}

}  // namespace morvane
