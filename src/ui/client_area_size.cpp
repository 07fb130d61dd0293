#include "client_area_size.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace morvane {

namespace {

constexpr QSize kClientSize(402, 282);

// Each control keeps its classic layout beside itself, read before the first change.
const char* const kGeometry = "morvaneClassicGeometry";
const char* const kFont = "morvaneClassicFont";
const char* const kLine = "morvaneClassicLine";

QFont ScaledFont(QFont font, ClientScale scale) {
  if (font.pixelSize() > 0)
    font.setPixelSize(scale.ToWindow(font.pixelSize()));
  else
    font.setPointSizeF(font.pointSizeF() * scale.Factor());
  return font;
}

// Only a font set on the control itself is scaled; one it inherits follows its parent's.
void ScaleFont(QWidget& control, ClientScale scale) {
  QVariant classic = control.property(kFont);
  if (!classic.isValid()) {
    classic = control.testAttribute(Qt::WA_SetFont) ? QVariant(control.font()) : QVariant(false);
    control.setProperty(kFont, classic);
  }
  if (classic.typeId() != QMetaType::QFont) return;
  control.setFont(ScaledFont(classic.value<QFont>(), scale));
}

void ScaleLine(QFrame& frame, ClientScale scale) {
  if (frame.frameShape() == QFrame::NoFrame) return;
  QVariant classic = frame.property(kLine);
  if (!classic.isValid()) {
    classic = frame.lineWidth();
    frame.setProperty(kLine, classic);
  }
  frame.setLineWidth(classic.toInt() * scale.LineWidth());
}

void Place(QWidget& control, ClientScale scale) {
  QVariant classic = control.property(kGeometry);
  if (!classic.isValid()) {
    classic = control.geometry();
    control.setProperty(kGeometry, classic);
  }
  control.setGeometry(scale.ToWindow(classic.toRect()));
}

// Letters scaled and rounded to whole pixels may come out a pixel or two wider than the place
// scaled: a label at a larger size is widened to its ink, so that no letter is cut.
void FitText(QLabel& label, ClientScale scale) {
  if (scale.IsClassic() || label.text().isEmpty()) return;
  const int ink = label.fontMetrics().boundingRect(label.text()).right() + 1;
  if (ink > label.width()) label.resize(ink, label.height());
}

}  // namespace

void LayOutClientArea(QWidget& clientArea, ClientScale scale) {
  // The window's font reaches every control that has none of its own through the client area,
  // which has none of its own at the classic size.
  QVariant classic = clientArea.property(kFont);
  if (!classic.isValid()) {
    classic = clientArea.font();
    clientArea.setProperty(kFont, classic);
  }
  clientArea.setFont(scale.IsClassic() ? QFont() : ScaledFont(classic.value<QFont>(), scale));

  for (QWidget* control : clientArea.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    Place(*control, scale);
    ScaleFont(*control, scale);
    if (auto* frame = qobject_cast<QFrame*>(control)) ScaleLine(*frame, scale);
    if (auto* label = qobject_cast<QLabel*>(control)) FitText(*label, scale);
  }
  clientArea.setFixedSize(scale.ToWindow(kClientSize));
}

}  // namespace morvane
