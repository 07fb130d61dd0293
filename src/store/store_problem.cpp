#include "store_problem.h"

#include <QCoreApplication>
#include <cerrno>

#include "store/settings_store.h"

namespace morvane {

namespace {

QString Tr(const char* text) {
  // In a context of their own: start-up shows them, and so do the champions dialogs.
  return QCoreApplication::translate("morvane::StoreProblem", text);
}

QString ReadText(const QString& file, int error) {
  switch (error) {
    case EACCES:
      return Tr("Cannot read the settings file %1: permission denied.").arg(file);
    case ELOOP:
      return Tr("Cannot read the settings file %1: its links form a loop.").arg(file);
    case 0:
      return Tr("Cannot read the settings file %1: it changed while it was read.").arg(file);
  }
  return Tr("Cannot read the settings file %1: %2.").arg(file, qt_error_string(error));
}

}  // namespace

bool IsReadProblem(StoreProblem problem) {
  switch (problem) {
    case StoreProblem::NotAFile:
    case StoreProblem::Folder:
    case StoreProblem::Fifo:
    case StoreProblem::CannotRead:
    case StoreProblem::TooBig:
      return true;
    default:
      return false;
  }
}

QString StoreProblemText(const SettingsStore& store) {
  const QString file = store.FileName();
  const int error = store.LastError();
  const QString mib = QString::number(SettingsStore::kMaxFileBytes >> 20);
  const QString changeMib = QString::number(SettingsStore::kMaxChangeBytes >> 20);
  QString text;
  switch (store.LastProblem()) {
    case StoreProblem::NotAFile:
      text = Tr("Cannot read the settings file %1: it is not a regular file.");
      break;
    case StoreProblem::Folder:
      text = Tr("Cannot read the settings file %1: it is a folder.");
      break;
    case StoreProblem::Fifo:
      text = Tr("Cannot read the settings file %1: it is a FIFO.");
      break;
    case StoreProblem::CannotRead:
      return ReadText(file, error);
    case StoreProblem::TooBig:
      return Tr("Cannot read the settings file %1: it is larger than %2 MiB.").arg(file, mib);
    case StoreProblem::TooBigToChange:
      return Tr("Cannot write the settings file %1: it is larger than %2 MiB.")
          .arg(file, changeMib);
    case StoreProblem::ReadOnly:
      text = Tr("Cannot write the settings file %1: it is read-only.");
      break;
    case StoreProblem::ReadOnlyFileSystem:
      text = Tr("Cannot write the settings file %1: its file system is mounted read-only.");
      break;
    case StoreProblem::Busy:
      text = Tr("Cannot use the settings file %1: another copy of the game keeps it busy.");
      break;
    case StoreProblem::CannotLock:
      text = Tr("Cannot write the settings file %1: its file system cannot lock it.");
      break;
    case StoreProblem::None:
    case StoreProblem::CannotWrite:
      if (error)
        return Tr("Cannot write the settings file %1: %2.").arg(file, qt_error_string(error));
      text = Tr("Cannot write the settings file %1.");
      break;
  }
  return text.arg(file);
}

}  // namespace morvane
