#include "store_problem.h"

#include <QCoreApplication>

#include "champions/settings_store.h"

namespace morvane {

// In the window's context, where start-up has always shown them.
QString StoreProblemText(const SettingsStore& store) {
  const QString file = store.FileName();
  switch (store.LastProblem()) {
    case SettingsStore::Problem::NotAFile:
      return QCoreApplication::translate(
                 "TFormMain", "Cannot read the settings file %1: it is not a regular file.")
          .arg(file);
    case SettingsStore::Problem::CannotRead:
      return QCoreApplication::translate("TFormMain", "Cannot read the settings file %1.")
          .arg(file);
    case SettingsStore::Problem::ReadOnly:
      return QCoreApplication::translate("TFormMain",
                                         "Cannot write the settings file %1: it is read-only.")
          .arg(file);
    case SettingsStore::Problem::LockNotAFile:
      return QCoreApplication::translate(
                 "TFormMain",
                 "Cannot write the settings file %1: its lock %2 is not a regular file.")
          .arg(file, store.LockFileName());
    case SettingsStore::Problem::Busy:
      return QCoreApplication::translate(
                 "TFormMain",
                 "Cannot write the settings file %1: another copy of the game keeps it busy.")
          .arg(file);
    case SettingsStore::Problem::None:
    case SettingsStore::Problem::CannotWrite:
      break;
  }
  return QCoreApplication::translate("TFormMain", "Cannot write the settings file %1.").arg(file);
}

}  // namespace morvane
