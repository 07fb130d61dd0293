/*
 * Turns the store's last problem and errno into one translated sentence for the player. The
 * problem, and for some problems the errno, first picks an English source string; that string is
 * translated when the sentence is asked for, and only then are the file name and, where the text
 * has a second place, a size limit or the system's error text put in. Nothing is kept here: the
 * answer reflects whatever the store last noted, so a later read or change alters it.
 */
#include "store_problem.h"

#include <QCoreApplication>
#include <cerrno>

#include "store/settings_store.h"

namespace morvane {

namespace {

const char* TextOf(StoreProblem problem, int error) {
  switch (problem) {
    case StoreProblem::NotAFile:
      return QT_TRANSLATE_NOOP("morvane::StoreProblem",
                               "Cannot read the settings file %1: it is not a regular file.");
    case StoreProblem::Folder:
      return QT_TRANSLATE_NOOP("morvane::StoreProblem",
                               "Cannot read the settings file %1: it is a folder.");
    case StoreProblem::Fifo:
      return QT_TRANSLATE_NOOP("morvane::StoreProblem",
                               "Cannot read the settings file %1: it is a FIFO.");
    case StoreProblem::CannotRead:
      if (error == EACCES)
        return QT_TRANSLATE_NOOP("morvane::StoreProblem",
                                 "Cannot read the settings file %1: permission denied.");
      if (error == ELOOP)
        return QT_TRANSLATE_NOOP("morvane::StoreProblem",
                                 "Cannot read the settings file %1: its links form a loop.");
      if (error)
        return QT_TRANSLATE_NOOP("morvane::StoreProblem", "Cannot read the settings file %1: %2.");
      // StoreFile::Read gives error 0 when the bytes it got do not match the size fstat reported.
      return QT_TRANSLATE_NOOP("morvane::StoreProblem",
                               "Cannot read the settings file %1: it changed while it was read.");
    case StoreProblem::TooBig:
      return QT_TRANSLATE_NOOP("morvane::StoreProblem",
                               "Cannot read the settings file %1: it is larger than %2 MiB.");
    case StoreProblem::TooBigToChange:
      return QT_TRANSLATE_NOOP("morvane::StoreProblem",
                               "Cannot write the settings file %1: it is larger than %2 MiB.");
    case StoreProblem::ReadOnly:
      return QT_TRANSLATE_NOOP("morvane::StoreProblem",
                               "Cannot write the settings file %1: it is read-only.");
    case StoreProblem::ReadOnlyFileSystem:
      return QT_TRANSLATE_NOOP(
          "morvane::StoreProblem",
          "Cannot write the settings file %1: its file system is mounted read-only.");
    case StoreProblem::Busy:
      return QT_TRANSLATE_NOOP(
          "morvane::StoreProblem",
          "Cannot use the settings file %1: another copy of the game keeps it busy.");
    case StoreProblem::CannotLock:
      return QT_TRANSLATE_NOOP(
          "morvane::StoreProblem",
          "Cannot write the settings file %1: its file system cannot lock it.");
    // None shares the write sentence, so check for a problem before asking for its text.
    case StoreProblem::None:
    case StoreProblem::CannotWrite:
      break;
  }
  // The error is 0 when, for instance, SettingsStore::Update refuses because no key is open.
  if (error)
    return QT_TRANSLATE_NOOP("morvane::StoreProblem", "Cannot write the settings file %1: %2.");
  return QT_TRANSLATE_NOOP("morvane::StoreProblem", "Cannot write the settings file %1.");
}

}  // namespace

bool IsReadProblem(StoreProblem problem) {
  // Rests on the enum's order: TooBig passes, TooBigToChange and Busy do not.
  return problem > StoreProblem::None && problem <= StoreProblem::TooBig;
}

QString StoreProblemText(const SettingsStore& store) {
  const StoreProblem problem = store.LastProblem();
  // The context must equal the one in the QT_TRANSLATE_NOOP marks, or no translation is found.
  const QString text =
      QCoreApplication::translate("morvane::StoreProblem", TextOf(problem, store.LastError()));
  if (!text.contains(QLatin1String("%2"))) return text.arg(store.FileName());
  const qint64 limit = problem == StoreProblem::TooBig ? SettingsStore::kMaxFileBytes
                                                       : SettingsStore::kMaxChangeBytes;
  const bool size = problem == StoreProblem::TooBig || problem == StoreProblem::TooBigToChange;
  // Both places are filled in one call, so a "%2" within the file name stays as it is. The shift
  // gives MiB: 4 for TooBig, 1 for TooBigToChange.
  return text.arg(store.FileName(),
                  size ? QString::number(limit >> 20) : qt_error_string(store.LastError()));
}

}  // namespace morvane
