// The main window's parts, for the window tests: the turn sequence and what it holds, the store,
// the drawing and what assistive technology is told. The window itself offers none of them.
#pragma once

#include <QAction>
#include <QTimer>
#include <QWidget>

#include "ui/board_announcements.h"
#include "ui/board_drawing.h"
#include "ui/board_size_menu.h"
#include "ui/board_view.h"
#include "ui/main_form.h"
#include "ui/turn_panel.h"
#include "ui/turn_sequence.h"

namespace morvane::test {

class FormParts {
 public:
  explicit FormParts(TFormMain& form) : form_(form) {}

  TurnSequence& Turns() const { return *form_.turns_; }
  const GameState& State() const { return form_.turns_->State(); }
  const QTimer& Timer() const { return form_.turns_->Timer(); }
  bool Searching() const { return form_.turns_->Searching(); }
  SettingsStore& Store() const { return form_.store_; }
  BoardDrawing& Drawing() const { return *form_.drawing_; }
  BoardAnnouncements& Announcements() const { return *form_.announcements_; }
  QWidget* ClientArea() const { return form_.findChild<QWidget*>("ClientArea"); }
  BoardView* BoardWidget() const { return form_.findChild<BoardView*>("Board"); }
  // The board's size as shown, and its menu.
  ClientScale BoardScale() const { return BoardWidget()->Scale(); }
  BoardSizeMenu& BoardSizes() const { return *form_.boardSizes_; }
  // The check marks of the menu.
  bool TwoPlayers() const { return form_.findChild<QAction*>("M2Players")->isChecked(); }
  bool QuickPlay() const { return form_.findChild<QAction*>("MQuickPlay")->isChecked(); }
  // The aids as chosen, and what "Show whose turn" shows.
  const AidChoices& Aids() const { return form_.aids_; }
  const TurnPanel& Panel() const { return *form_.turnPanel_; }

 private:
  TFormMain& form_;
};

inline FormParts Parts(TFormMain& form) {
  return FormParts(form);
}

}  // namespace morvane::test
