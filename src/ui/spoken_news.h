// What a screen reader speaks of itself when the game has news: a move done, a new game, the end,
// the game's state asked for. Orca 43 speaks a notification that shows, wherever the focus is,
// and keeps the text of the labels inside it for its "repeat last notification"; a description or
// a name that changes elsewhere than on the focused object it keeps quiet about.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <array>

class QLabel;

namespace morvane {

// One notification; its class is what lets assistive technology's factory know it.
class NewsItem : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

// What holds the news items: a status bar to assistive technology, so that Orca speaks each
// notification inside without first saying "notification".
class NewsBar : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

class SpokenNews : private QAccessible::ActivationObserver {
 public:
  // The news items are in a bar of `window`'s, all of no size, seen by assistive technology
  // alone.
  explicit SpokenNews(QWidget* window);
  ~SpokenNews() override;

  // Shows `text` as a new notification.
  void Say(const QString& text);

 private:
  // A reader fetches the text after the event: each piece of news gets the item least recently
  // used, so that news close together does not read the later text twice.
  static constexpr int kItems = 3;
  std::array<QWidget*, kItems> items_{};
  std::array<QLabel*, kItems> texts_{};
  int next_ = 0;
  // The last news, shown while no reader listened: a reader that comes hears it once.
  int unheard_ = -1;
  QWidget* window_;

  void accessibilityActiveChanged(bool active) override;
};

}  // namespace morvane
