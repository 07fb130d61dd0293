/*
 * Turns the problem the store noted last into one translated sentence for the user. It reads the
 * store's state at the time of the call, so it belongs right after the refused operation, before
 * another one notes a new outcome.
 */
#include "store_problem.h"

#include <QCoreApplication>

#include "champions/settings_store.h"

namespace morvane {

// In a context of their own: start-up shows them, and so do the champions dialogs.
QString StoreProblemText(const SettingsStore& store) {
  const QString file = store.FileName();
  // There is no default label, so a compiler that checks enum switches can point out a new Problem
  // that has no case here.
  switch (store.LastProblem()) {
    case SettingsStore::Problem::NotAFile:
      // Context and text stay literals because Qt's lupdate collects them from the source; the
      // path goes in after the translation is looked up.
      return QCoreApplication::translate(
                 "morvane::StoreProblem",
                 "Cannot read the settings file %1: it is not a regular file.")
          .arg(file);
    case SettingsStore::Problem::CannotRead:
      return QCoreApplication::translate("morvane::StoreProblem",
                                         "Cannot read the settings file %1.")
          .arg(file);
    case SettingsStore::Problem::ReadOnly:
      return QCoreApplication::translate("morvane::StoreProblem",
                                         "Cannot write the settings file %1: it is read-only.")
          .arg(file);
    case SettingsStore::Problem::ReadOnlyFileSystem:
      return QCoreApplication::translate(
                 "morvane::StoreProblem",
                 "Cannot write the settings file %1: its file system is mounted read-only.")
          .arg(file);
    case SettingsStore::Problem::LockLeft:
      // Both names go into one arg call, which fills %1 and %2 in a single pass. With chained
      // calls, a "%2" inside the settings path would be taken for the lock's placeholder.
      return QCoreApplication::translate("morvane::StoreProblem",
                                         "Cannot write the settings file %1: the lock %2 left by "
                                         "a copy of the game that is gone cannot be removed.")
          .arg(file, store.LockFileName());
    case SettingsStore::Problem::LockNotAFile:
      return QCoreApplication::translate(
                 "morvane::StoreProblem",
                 "Cannot write the settings file %1: its lock %2 is not a regular file.")
          .arg(file, store.LockFileName());
    case SettingsStore::Problem::Busy:
      return QCoreApplication::translate(
                 "morvane::StoreProblem",
                 "Cannot write the settings file %1: another copy of the game keeps it busy.")
          .arg(file);
    // None also gets the general write sentence, so the text alone does not tell that something
    // failed.
    case SettingsStore::Problem::None:
    case SettingsStore::Problem::CannotWrite:
      break;
  }
  return QCoreApplication::translate("morvane::StoreProblem", "Cannot write the settings file %1.")
      .arg(file);
}

}  // namespace morvane
