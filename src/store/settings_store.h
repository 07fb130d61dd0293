// The per-user store of the game's values: integers ("Config", "Aids") and byte strings ("Data")
// in one INI file, read and changed as bytes. Several copies of the game may run on it, through
// any names of its file (store_file.h says how). A change is a function of the bytes read under
// the lock; one refused at any step leaves the file as it was, byte for byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

#include "store/store_problem.h"

namespace morvane {

// Whose store it is: the names QSettings files it under, which the application gives itself too.
inline constexpr const char* kOrganization = "Telvik";
inline constexpr const char* kApplication = "Morvane";

class SettingsStore {
 public:
  // A read or change waits this long for another copy to finish its change, then is refused.
  static constexpr int kLockWaitMs = 3000;
  // A larger file is refused by its size before it is read: a few kilobytes are the game's.
  static constexpr qint64 kMaxFileBytes = qint64(4) << 20;
  // A file above this is not changed, so that a change with its record stays readable.
  static constexpr qint64 kMaxChangeBytes = qint64(1) << 20;

  using Problem = StoreProblem;
  enum class Outcome { Stored, Unchanged, Refused };
  // What a change came to, and why when it was refused.
  struct Result {
    Outcome outcome = Outcome::Refused;
    Problem problem = Problem::None;
  };
  // From the value as stored now (invalid when absent): the value to store, an invalid QVariant
  // to remove it, or nothing to leave the store as it is.
  using Change = std::function<std::optional<QVariant>(const QVariant& stored)>;

  // Without create: true when the file exists and reads. With create: also true when it is
  // missing and its folder could be made. False, with the problem noted, when it cannot be read.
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

  // What kept the last OpenKey, read or change from succeeding, and the system's error number
  // behind it (0 when there is none).
  Problem LastProblem() const { return problem_; }
  int LastError() const { return error_; }
  // The settings file, once OpenKey has run.
  QString FileName() const { return fileName_; }

 private:
  // The file's text, or the problem; `missing` when there is no file.
  std::optional<QByteArray> StoredText(bool* missing = nullptr);
  QVariant StoredValue(const QString& name);
  Result Refused(Problem problem, int error);

  bool open_ = false;
  QString fileName_;
  Problem problem_ = Problem::None;
  int error_ = 0;
};

}  // namespace morvane
