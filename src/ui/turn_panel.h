// "Show whose turn" in the score panel: a mark beside the score of the side to move, a line
// under the scores while the computer searches, and the result once the game is over. Hidden, and
// so no pixel of the classic panel changes, while the aid is off. The same line says for a while
// why Undo, Redo or Hint could not act.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>

class QLabel;

#include "client_scale.h"

namespace morvane {

// A small triangle pointing at the score beside it, in its side's colour.
class TurnMark : public QWidget {
  Q_OBJECT

 public:
  TurnMark(std::uint8_t side, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::uint8_t side_;
};

class TurnPanel {
  Q_DECLARE_TR_FUNCTIONS(TurnPanel)

 public:
  // The marks go right of `redScore` and `blueScore`, the line under `scoreFrame`.
  TurnPanel(QWidget& clientArea, QLabel& redScore, QLabel& blueScore, QWidget& scoreFrame);

  // The marks and the line grow with the board, as the scores beside them do.
  void SetScale(ClientScale scale);
  void SetShown(bool shown);
  bool Shown() const { return shown_; }
  // Whose turn it is, nothing once the game is over; `searching`: the computer is thinking.
  void ShowTurn(std::optional<std::uint8_t> side, bool searching);
  // The game is over: no mark, and the result under the scores.
  void ShowResult(const QString& result);
  // Why an aid asked for could not act: under the scores for a few seconds, whether or not the
  // turn is shown.
  void ShowNotice(const QString& notice);

  const QWidget& Mark(std::uint8_t side) const;
  QString Line() const;

  static QString Thinking();

 private:
  void Place();
  void Update();

  ClientScale scale_;
  QLabel& redScore_;
  QLabel& blueScore_;
  QWidget& scoreFrame_;
  TurnMark* redMark_;
  TurnMark* blueMark_;
  QLabel* line_;
  bool shown_ = false;
  std::optional<std::uint8_t> side_;
  bool searching_ = false;
  QString result_;
  QString notice_;
  QTimer noticeTimer_;
};

}  // namespace morvane
