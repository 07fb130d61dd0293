/*
 * Turns a small stored state (side, searching flag, result, notice, shown flag) into two marks and
 * one line of text. The setters change their part of that state and end in Update, which places
 * the widgets again and works out visibility and text from scratch. The notice timer takes the
 * same path when it runs out. The widgets are children of the client area, which deletes them; the
 * panel holds plain pointers to them.
 */
#include "turn_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "board_texts.h"

namespace morvane {

namespace {

constexpr int kMarkSize = 11;
constexpr int kMarkGap = 2;
constexpr int kLineGap = 8;
constexpr int kLineHeight = 130;
constexpr std::chrono::milliseconds kNoticeTime{3000};

}  // namespace

TurnMark::TurnMark(std::uint8_t side, QWidget* parent) : QWidget(parent), side_(side) {
  setFixedSize(kMarkSize, kMarkSize);
}

void TurnMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  const qreal s = width();
  // One unscaled pixel at the current size: 1 at width 11, 2 at width 22. Inset and pen grow
  // together, so the outline stays inside the widget.
  const qreal edge = s / kMarkSize;
  arrow.moveTo(edge, s / 2);
  arrow.lineTo(s - edge, edge);
  arrow.lineTo(s - edge, s - edge);
  arrow.closeSubpath();
  painter.setPen(QPen(QColor(20, 20, 20), edge));
  painter.setBrush(side_ == kRed ? QColor(210, 30, 30) : QColor(30, 70, 220));
  painter.drawPath(arrow);
}

TurnPanel::TurnPanel(QWidget& clientArea, QLabel& redScore, QLabel& blueScore, QWidget& scoreFrame)
    : redScore_(redScore),
      blueScore_(blueScore),
      scoreFrame_(scoreFrame),
      redMark_(new TurnMark(kRed, &clientArea)),
      blueMark_(new TurnMark(kBlue, &clientArea)),
      line_(new QLabel(&clientArea)) {
  line_->setObjectName("LTurnLine");
  redMark_->setObjectName("LRedTurn");
  blueMark_->setObjectName("LBlueTurn");
  line_->setWordWrap(true);
  line_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (QWidget* part : {static_cast<QWidget*>(redMark_), static_cast<QWidget*>(blueMark_),
                        static_cast<QWidget*>(line_)}) {
    part->setAttribute(Qt::WA_NoMousePropagation);
    part->setCursor(Qt::ArrowCursor);
    part->hide();
  }
  noticeTimer_.setSingleShot(true);
  noticeTimer_.setInterval(kNoticeTime);
  // With line_ as context, the connection ends when the label is destroyed.
  QObject::connect(&noticeTimer_, &QTimer::timeout, line_, [this] {
    notice_.clear();
    Update();
  });
  redMark_->setAccessibleName(BoardTexts::AfterMove(std::nullopt, kRed));
  blueMark_->setAccessibleName(BoardTexts::AfterMove(std::nullopt, kBlue));
}

QString TurnPanel::Thinking() {
  return tr("The computer is thinking…");
}

void TurnPanel::SetScale(ClientScale scale) {
  scale_ = scale;
  const int side = scale.ToWindow(kMarkSize);
  // Resized before Update, because Place centres each mark by its height.
  redMark_->setFixedSize(side, side);
  blueMark_->setFixedSize(side, side);
  Update();
}

// The scores may have moved right for a wider side name.
void TurnPanel::Place() {
  const auto beside = [this](QWidget& mark, const QLabel& score) {
    // QRect::right() is x + width - 1, hence the + 1: a score at x 10, 30 wide, has right() 39 and
    // ends at 40.
    mark.move(score.geometry().right() + 1 + scale_.ToWindow(kMarkGap),
              score.y() + (score.height() - mark.height()) / 2);
  };
  beside(*redMark_, redScore_);
  beside(*blueMark_, blueScore_);
  const QRect frame = scoreFrame_.geometry();
  line_->setGeometry(frame.left(), frame.bottom() + 1 + scale_.ToWindow(kLineGap), frame.width(),
                     scale_.ToWindow(kLineHeight));
}

void TurnPanel::SetShown(bool shown) {
  shown_ = shown;
  Update();
}

void TurnPanel::ShowTurn(std::optional<std::uint8_t> side, bool searching) {
  side_ = side;
  searching_ = searching;
  result_.clear();
  Update();
}

void TurnPanel::ShowResult(const QString& result) {
  side_.reset();
  searching_ = false;
  result_ = result;
  Update();
}

void TurnPanel::ShowNotice(const QString& notice) {
  notice_ = notice;
  // Starting a running timer restarts it, so a second notice gets its full time.
  noticeTimer_.start();
  Update();
}

void TurnPanel::Update() {
  Place();
  // An empty side_ equals neither colour, so both marks hide.
  redMark_->setVisible(shown_ && side_ == kRed);
  blueMark_->setVisible(shown_ && side_ == kBlue);
  QString text;
  if (shown_) text = !result_.isEmpty() ? result_ : searching_ ? Thinking() : QString();
  // Tested last and without shown_: a notice covers the result until it expires.
  if (!notice_.isEmpty()) text = notice_;
  line_->setText(text);
  line_->setVisible(!text.isEmpty());
}

const QWidget& TurnPanel::Mark(std::uint8_t side) const {
  return side == kRed ? *redMark_ : *blueMark_;
}

QString TurnPanel::Line() const {
  // isVisible() is also false while a parent is hidden, so the text then reads as empty.
  return line_->isVisible() ? line_->text() : QString();
}

}  // namespace morvane
