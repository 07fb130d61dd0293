// The rules inside the program: how a move is made and what it does, what each of the board's
// cursors means, the mouse and the keys, in the player's language. Escape closes it.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "client_scale.h"

class QMenuBar;

namespace Ui {
class THowToPlay;
}

namespace morvane {

class THowToPlay : public QDialog {
  Q_OBJECT

 public:
  // Centred on `owner`; its letters and pictures as large as the board's size makes them. The
  // short-cuts are read from `owner`'s menu bar, so every item that has one is listed.
  THowToPlay(QWidget* owner, ClientScale scale = {});
  ~THowToPlay() override;

  // The text shown, as a reader gets it.
  QString PlainText() const;

 private:
  QString Page(const QMenuBar* bar, int cursorSide) const;

  std::unique_ptr<Ui::THowToPlay> ui_;
};

}  // namespace morvane
