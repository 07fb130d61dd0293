/*
 * Builds the window's font: WindowFont asks for those of its families that Qt lists as installed,
 * matched without regard to case, at a size fixed in pixels.
 */
#include "window_font.h"

#include <QFontDatabase>

namespace morvane {

namespace {

constexpr int kWindowFontPixels = 11;

// "DejaVu Sans [Foundry]" gives "DejaVu Sans"; without " [" the whole entry is the family. The
// result is a view into `entry`, which must outlive it.
QStringView FamilyOf(const QString& entry) {
  const qsizetype foundry = entry.indexOf(QLatin1String(" ["));
  return foundry < 0 ? QStringView(entry) : QStringView(entry).left(foundry);
}

bool Lists(const QStringList& installed, const QString& family) {
  for (const QString& entry : installed)
    if (FamilyOf(entry).compare(family, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

QFont WindowFont() {
  QFont font;
  font.setFamilies(InstalledFamilies({"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans"},
                                     QFontDatabase::families()));
  font.setPixelSize(kWindowFontPixels);
  return font;
}

QStringList InstalledFamilies(const QStringList& wanted, const QStringList& installed) {
  QStringList present;
  for (const QString& family : wanted)
    if (Lists(installed, family)) present.append(family);
  return present.isEmpty() ? wanted : present;
}

}  // namespace morvane
