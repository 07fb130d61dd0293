// The per-user store of the game's two values: the integer "Config" and the bytes "Data".
//
// Several copies of the game may run on one store. Each change is one step for all of them: it
// is made under a lock file beside the settings file, on the value as it is on disk then, and the
// file is replaced as a whole. A change the file system refuses leaves nothing behind to be
// written later.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace morvane {

// Whose store it is: the names QSettings files it under, which the application gives itself too.
inline constexpr const char* kOrganization = "Telvik";
inline constexpr const char* kApplication = "Morvane";

class SettingsStore {
 public:
  static constexpr const char* kKeyPath = "Software\\Telvik\\Morvane";
  // A change waits this long for another copy to finish its own, then is refused.
  static constexpr int kLockWaitMs = 3000;
  // A lock this old was left by a copy that hangs; a killed copy's lock is taken over at once.
  static constexpr int kStaleLockMs = 10000;

  enum class Problem {
    None,
    NotAFile,    // the settings file is a FIFO, socket, device or folder
    CannotRead,  // the settings file is there but cannot be read
    CannotWrite,
  };

  enum class Outcome { Stored, Unchanged, Refused };
  // From the value as stored now (invalid when absent): the value to store, an invalid QVariant
  // to remove it, or nothing to leave the store as it is.
  using Change = std::function<std::optional<QVariant>(const QVariant& stored)>;

  SettingsStore();
  ~SettingsStore();

  // Without create: true when the key exists, and it is then the open key. With create: the key
  // exists afterwards and is open; false only when it cannot be made. A settings file that is not
  // a regular file is never opened: both give false, with the problem noted.
  bool OpenKey(bool create);

  // Nothing when the value is absent, not a 32-bit integer, or no key is open.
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
  Outcome Update(const QString& name, const Change& change);

  // What kept the last OpenKey or change from succeeding.
  Problem LastProblem() const { return problem_; }
  // The settings file (on Windows the registry key), once OpenKey has run.
  QString FileName() const { return fileName_; }

 private:
  Outcome UpdateOnDisk(const QString& name, const Change& change);

  std::unique_ptr<QSettings> settings_;  // only ever read: it holds no change of its own
  QString fileName_;
  Problem problem_ = Problem::None;
};

}  // namespace morvane
