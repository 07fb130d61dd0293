#include "settings_file.h"

#include <QFileInfo>
#include <QSettings>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace morvane {

namespace {

// Names no one keeps settings under: the probe that finds the folder opens no file of ours.
constexpr const char* kProbeOrganization = "morvane-settings-folder-probe";
constexpr const char* kProbeApplication = "probe";

}  // namespace

QString UserSettingsFile(const QString& organization, const QString& application) {
  const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, kProbeOrganization,
                        kProbeApplication);
  // <folder>/<organization>/<application>.conf, where the folders need not exist yet.
  const QString folder = QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
  return folder + '/' + organization + '/' + application + ".conf";
}

SettingsFileKind KindOfSettingsFile(const QString& path) {
#ifdef Q_OS_UNIX
  const QByteArray native = QFile::encodeName(path);
  struct stat status {};
  if (lstat(native.constData(), &status) != 0) return SettingsFileKind::Missing;
  if (S_ISLNK(status.st_mode) && stat(native.constData(), &status) != 0)
    return SettingsFileKind::Missing;
  return S_ISREG(status.st_mode) ? SettingsFileKind::Regular : SettingsFileKind::Other;
#else
  const QFileInfo info(path);
  if (!info.exists()) return SettingsFileKind::Missing;
  return info.isFile() ? SettingsFileKind::Regular : SettingsFileKind::Other;
#endif
}

QString FileBehind(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) return info.absoluteFilePath();
  const QString target = info.canonicalFilePath();
  return target.isEmpty() ? info.symLinkTarget() : target;
}

}  // namespace morvane
