// morvane-art: draws the game's pictures and writes them into a resources folder.
#include "cursors.h"
#include "icon.h"
#include "logo.h"
#include "output.h"
#include "preview.h"
#include "quantize.h"
#include "strip.h"
#include "ui/icon_sizes.h"
#include "ui/picture_scales.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

// Loaded from its file rather than looked up by name, so every machine draws the same letters.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

// Needs a running QGuiApplication. A failed load gives id -1, for which the family list is empty,
// so one check covers both failures.
QString loadFont() {
  const int id = QFontDatabase::addApplicationFont(kFontFile);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) throw std::runtime_error(std::string("cannot load ") + kFontFile);
  return families.front();
}

void writeAll(const QString& dir) {
  const QString family = loadFont();
  for (int halves : morvane::kPictureHalfScales) {
    // Scales are listed as whole numbers of halves, so 3 means 1.5; the same number picks the file
    // suffix.
    const double scale = halves / 2.0;
    const QString suffix = morvane::PictureSuffix(halves);
    art::savePng(art::toIndexed(art::drawStrip(scale)), dir + "/pict" + suffix + ".png");
    art::savePng(art::toIndexed(art::drawLogo(scale, family)), dir + "/logo" + suffix + ".png");
    for (const art::CursorPicture& cursor : art::drawCursors(scale)) {
      art::savePng(art::toIndexedCursor(cursor.image),
                   dir + "/cursors/" + cursor.name + suffix + ".png");
    }
  }
  // Icons skip the palette step that the other pictures go through.
  art::savePng(art::drawIcon(32), dir + "/icon.png");
  for (int size : morvane::kIconSizes) {
    art::savePng(art::drawIcon(size), dir + QString("/icons/morvane-%1.png").arg(size));
  }
}

}  // namespace

// Returns 2 for wrong usage, 1 when drawing or writing throws, and 0 on success.
int main(int argc, char** argv) {
  // Fonts need a GUI application, but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // The program name counts as an argument, so a preview run has exactly four: name, folder,
  // switch and sheet.
  const bool preview = args.size() == 4 && args[2] == "--preview";
  if (args.size() != 2 && !preview) {
    std::fprintf(stderr, "usage: morvane-art RESOURCES-DIR [--preview SHEET.png]\n");
    return 2;
  }
  try {
    writeAll(args[1]);
    // The sheet is composed from the folder's files, so it has to follow writeAll.
    if (preview) art::savePng(art::composePreview(args[1]), args[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane-art: %s\n", e.what());
    return 1;
  }
  return 0;
}
