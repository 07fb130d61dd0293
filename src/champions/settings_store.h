// The per-user store of the game's two values: the integer "Config" and the bytes "Data".
//
// Several copies of the game may run on one store. Each change is one step for all of them: it
// is made under a lock (a file beside the settings file, beside the end of a chain of links to
// it, and a flock on the file itself), on the bytes of the file as they are on disk then. The
// change of one key gives the new bytes, every other byte kept; they are written beside the file,
// synced, read back and compared byte for byte, and only then take the file's place. Where a
// rename could not keep the file's owner, links or attributes, they are written over the file in
// place, with the old bytes in a journal until they are on the disk. A change refused at any step
// leaves the file as it was, byte for byte, and nothing behind to be written later.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

namespace morvane {

// Whose store it is: the names QSettings files it under, which the application gives itself too.
inline constexpr const char* kOrganization = "Telvik";
inline constexpr const char* kApplication = "Morvane";

class SettingsStore {
 public:
  // A change waits this long for another copy to finish its own, then is refused.
  static constexpr int kLockWaitMs = 3000;
  // A killed copy's lock is taken over at once. Where the file system has no flock, a lock this
  // old is taken to be left by a copy that hangs.
  static constexpr int kStaleLockMs = 10000;

  enum class Problem {
    None,
    NotAFile,            // the settings file is a FIFO, socket, device or folder
    CannotRead,          // the settings file is there but cannot be read
    ReadOnly,            // the settings file may not be written by this user
    ReadOnlyFileSystem,  // its folder is on a file system mounted read-only
    LockNotAFile,        // what stands at the lock's place is no regular file
    LockLeft,            // a lock left by a copy that is gone cannot be removed
    Busy,                // another copy kept the lock for the whole wait
    CannotWrite,
  };

  enum class Outcome { Stored, Unchanged, Refused };
  // What a change came to, and why when it was refused.
  struct Result {
    Outcome outcome = Outcome::Refused;
    Problem problem = Problem::None;
  };
  // From the value as stored now (invalid when absent): the value to store, an invalid QVariant
  // to remove it, or nothing to leave the store as it is.
  using Change = std::function<std::optional<QVariant>(const QVariant& stored)>;

  SettingsStore();
  ~SettingsStore();

  // Without create: true when the key exists, and it is then the open key. With create: the key
  // exists afterwards and is open; false only when it cannot be made. A settings file that is not
  // a regular file is never opened: both give false, with the problem noted.
  bool OpenKey(bool create);

  // Nothing when the value is absent, not a 32-bit integer, or no key is open; also when the file
  // could not be read, with the problem noted.
  std::optional<std::int32_t> ReadInteger(const QString& name);
  // False when the store refused the write; the stored value is then as it was.
  bool WriteInteger(const QString& name, std::int32_t value);

  // The value's length in bytes, -1 when there is no such byte string.
  int DataSize(const QString& name);
  std::optional<QByteArray> ReadBytes(const QString& name);
  bool WriteBytes(const QString& name, const QByteArray& bytes);
  bool DeleteValue(const QString& name);

  // Reads the value from disk, applies `change` and stores its answer, while every other copy
  // of the game on this store waits. Refused when the lock is not had in time or the write fails;
  // the stored value is then as it was.
  Result Update(const QString& name, const Change& change);

  // What kept the last OpenKey, read or change from succeeding.
  Problem LastProblem() const { return problem_; }
  // The settings file, once OpenKey has run.
  QString FileName() const { return fileName_; }
  // The lock file of the last change.
  QString LockFileName() const { return lockName_; }

 private:
  struct Read {
    QVariant value;  // invalid when absent
    Problem problem = Problem::None;
  };
  // The value as the file on disk holds it now.
  Read StoredValue(const QString& name) const;
  Result UpdateOnDisk(const QString& name, const Change& change);
  // Rolls back, under the lock, what a copy killed in the middle of a change left behind.
  Problem RollBackBeforeOpening();

  bool open_ = false;
  QString fileName_;
  QString lockName_;
  Problem problem_ = Problem::None;
};

}  // namespace morvane
