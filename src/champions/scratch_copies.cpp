/*
 * Names the scratch files that stand beside the settings file during a change, and clears away
 * those whose writer has died. The cleanup parses the names the first two functions build, so
 * format and pattern must change together.
 */
#include "scratch_copies.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>

#include "champions/path_parts.h"

namespace morvane {

namespace {

constexpr const char* kMark = "morvane-scratch";
constexpr const char* kKept = ".old";

// Signal 0 only asks whether the process exists; any error but ESRCH, such as EPERM, means it may
// live. Our own pid counts as gone, so cleanup must run before this process makes a copy it still
// needs.
bool WriterGone(qint64 pid) {
  return pid == getpid() || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

}  // namespace

QString ScratchName(const QString& file) {
  static int copies = 0;
  return QString("%1.%2-%3.%4").arg(file).arg(getpid()).arg(++copies).arg(kMark);
}

QString KeptName(const QString& scratch) {
  return scratch + kKept;
}

void RemoveAbandonedCopies(const QString& file) {
  const QString name = NameOf(file);
  const QString folder = FolderOf(file);
  const QRegularExpression scratch('^' + QRegularExpression::escape(name) + R"(\.(\d+)-\d+\.)" +
                                   kMark + "(" + QRegularExpression::escape(kKept) + ")?$");
  const QStringList entries =
      QDir(folder.isEmpty() ? QString(".") : folder)
          .entryList({name + ".*." + kMark + "*"}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    const QRegularExpressionMatch match = scratch.match(entry);
    if (!match.hasMatch() || !WriterGone(match.captured(1).toLongLong())) continue;
    const QByteArray path = QFile::encodeName(folder + entry);
    struct stat status {};
    // A link or folder that happens to bear such a name stays.
    if (lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode)) unlink(path.constData());
  }
}

}  // namespace morvane
