// The game speaks the desktop's language where it has a translation, English otherwise.
#pragma once

#include <QString>
#include <QStringList>

namespace morvane {

// Installs the game's translation and Qt's own (the standard buttons) for the first entry of
// uiLanguages ("de-DE", "fr", ...) that is English or that the game has a translation for, and
// removes the ones an earlier call installed. Returns the language installed, empty for English.
QString InstallTranslators(const QStringList& uiLanguages);

// The same for the desktop's languages, QLocale::system().uiLanguages().
QString InstallSystemTranslators();

}  // namespace morvane
