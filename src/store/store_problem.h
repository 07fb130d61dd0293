// Why the settings store refused, and what the player is told of it.
#pragma once

#include <QString>

namespace morvane {

class SettingsStore;

// The problems that keep a read from reading come first, up to TooBig.
enum class StoreProblem {
  None,
  NotAFile,            // a socket or device stands at the file's place; it is never opened
  Folder,              // a folder stands there
  Fifo,                // a FIFO stands there; it is never read
  CannotRead,          // the file is there but cannot be read (see the error)
  TooBig,              // larger than the store ever reads
  TooBigToChange,      // larger than the store changes
  ReadOnly,            // the file may not be written by this user
  ReadOnlyFileSystem,  // its file system is mounted read-only
  Busy,                // another copy kept it locked for the whole wait
  CannotLock,          // its file system cannot lock it, so no change is safe
  CannotWrite,         // a write or sync failed (see the error); the file is as it was
};

// Those that keep the file from being read at all.
bool IsReadProblem(StoreProblem problem);

// The store's last problem, as a sentence naming its file and the reason.
QString StoreProblemText(const SettingsStore& store);

}  // namespace morvane
