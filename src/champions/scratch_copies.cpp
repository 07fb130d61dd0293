#include "scratch_copies.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>

namespace morvane {

namespace {

QString NameOf(const QString& file) {
  return file.mid(file.lastIndexOf('/') + 1);
}

QString FolderOf(const QString& file) {
  return file.left(file.lastIndexOf('/') + 1);
}

bool WriterGone(qint64 pid) {
  return pid == getpid() || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

}  // namespace

QString ScratchTemplate(const QString& file) {
  static int copies = 0;
  return QString("%1.%2-%3-XXXXXX").arg(file).arg(getpid()).arg(++copies);
}

void RemoveAbandonedCopies(const QString& file) {
  const QString name = NameOf(file);
  const QString folder = FolderOf(file);
  const QRegularExpression scratch('^' + QRegularExpression::escape(name) +
                                   R"(\.(\d+)-\d+-[A-Za-z0-9]{6}(\..*)?$)");
  const QStringList entries =
      QDir(folder).entryList({name + ".*"}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    const QRegularExpressionMatch match = scratch.match(entry);
    if (!match.hasMatch() || !WriterGone(match.captured(1).toLongLong())) continue;
    const QByteArray path = QFile::encodeName(folder + entry);
    struct stat status {};
    if (lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode)) unlink(path.constData());
  }
}

}  // namespace morvane
