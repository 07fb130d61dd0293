#include "translators.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace morvane {

namespace {

// Compiled into the program's resources by the build.
const QString kGameTranslations = QStringLiteral(":/i18n");

std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> installed;
  return installed;
}

void RemoveInstalled() {
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
}

// "pt-BR" gives "pt_BR" then "pt": a regional list falls back to the plain language.
QStringList Candidates(const QString& uiLanguage) {
  QStringList candidates;
  QString name = uiLanguage;
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  while (!name.isEmpty()) {
    candidates << name;
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    name = cut < 0 ? QString() : name.left(cut);
  }
  return candidates;
}

bool Install(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
  return true;
}

}  // namespace

QString InstallTranslators(const QStringList& uiLanguages) {
  RemoveInstalled();
  for (const QString& uiLanguage : uiLanguages) {
    for (const QString& language : Candidates(uiLanguage)) {
      // The texts are written in English: a desktop that puts English first gets them as they are,
      // not a translation listed after it.
      if (language == QLatin1String("en")) return {};
      if (!QFile::exists(kGameTranslations + QStringLiteral("/morvane_") + language + ".qm"))
        continue;
      Install(QStringLiteral("morvane_") + language, kGameTranslations);
      // Qt's buttons in the same language; where Qt has none they stay English.
      const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
      for (const QString& qtLanguage : Candidates(language))
        if (Install(QStringLiteral("qtbase_") + qtLanguage, qtFolder)) break;
      return language;
    }
  }
  return {};
}

QString InstallSystemTranslators() {
  return InstallTranslators(QLocale::system().uiLanguages());
}

}  // namespace morvane
