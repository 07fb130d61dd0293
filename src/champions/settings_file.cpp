#include "settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <climits>

#include "champions/path_parts.h"

namespace morvane {

namespace {

// Names no one keeps settings under: the probe that finds the folder opens no file of ours.
constexpr const char* kProbeOrganization = "morvane-settings-folder-probe";
constexpr const char* kProbeApplication = "probe";
// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

std::optional<QString> LinkTarget(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  QByteArray target(PATH_MAX, '\0');
  const ssize_t length = readlink(native.constData(), target.data(), target.size());
  if (length < 0 || length >= target.size()) return std::nullopt;
  target.truncate(length);
  return QFile::decodeName(target);
}

}  // namespace

QString UserSettingsFile(const QString& organization, const QString& application) {
  // Read once, by the first QSettings of the process: the probe below is that one or a later one.
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  if (!configHome.isEmpty() && !configHome.startsWith('/')) qunsetenv("XDG_CONFIG_HOME");
  const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, kProbeOrganization,
                        kProbeApplication);
  // <folder>/<organization>/<application>.conf, where the folders need not exist yet.
  const QString folder = QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
  return folder + '/' + organization + '/' + application + ".conf";
}

SettingsFileKind KindOfSettingsFile(const QString& path) {
  const std::optional<QString> end = EndOfLinks(path);
  if (!end) return SettingsFileKind::Unreadable;
  struct stat status {};
  if (lstat(QFile::encodeName(*end).constData(), &status) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? SettingsFileKind::Missing
                                               : SettingsFileKind::Unreadable;
  }
  return S_ISREG(status.st_mode) ? SettingsFileKind::Regular : SettingsFileKind::Other;
}

std::optional<QString> EndOfLinks(const QString& path) {
  QString current = QFileInfo(path).absoluteFilePath();
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat status {};
    if (lstat(QFile::encodeName(current).constData(), &status) != 0) {
      // A missing end is where the file is to be made; anything else cannot be judged.
      return errno == ENOENT || errno == ENOTDIR ? std::optional<QString>(current) : std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) return current;
    const std::optional<QString> target = LinkTarget(current);
    if (!target) return std::nullopt;
    // Not cleaned: ".." after a linked folder is the kernel's to resolve.
    current = target->startsWith('/') ? *target : FolderOf(current) + *target;
  }
  return std::nullopt;
}

}  // namespace morvane
