#include "simple_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace morvane {

namespace {

// Per side of a centred caption: the icon or up to three buttons.
constexpr int kTitleButtonsPerSide = 3;

// A frame may be a border without a caption (the offscreen platform's is 2 pixels).
int TitleBarHeight(const QWidget* parent, const QWidget& box) {
  const int styled = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const QWidget* window = parent ? parent->window() : nullptr;
  if (!window || !window->windowHandle()) return styled;
  return std::max(styled, window->windowHandle()->frameMargins().top());
}

}  // namespace

int WidthForCaption(const QWidget& box, const QString& caption, int titleHeight) {
  QFont bold = box.font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(caption) + 2 * kTitleButtonsPerSide * titleHeight;
}

std::unique_ptr<QMessageBox> MakeSimpleBox(QWidget* parent, const QString& text) {
  const QString caption = QApplication::applicationName();
  auto box =
      std::make_unique<QMessageBox>(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  // The box sizes itself to its layout when shown; a row of this width keeps it wide.
  const int width = WidthForCaption(*box, caption, TitleBarHeight(parent, *box));
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0), grid->rowCount(), 0,
                  1, grid->columnCount());
  } else {
    box->setMinimumWidth(width);
  }
  return box;
}

}  // namespace morvane
