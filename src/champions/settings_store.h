// The per-user store of the game's two values: the integer "Config" and the bytes "Data".
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace morvane {

class SettingsStore {
 public:
  static constexpr const char* kKeyPath = "Software\\Telvik\\Morvane";

  SettingsStore();
  ~SettingsStore();

  // Without create: true when the key exists, and it is then the open key. With create: the key
  // exists afterwards and is open; false only when it cannot be made.
  bool OpenKey(const QString& path, bool create);

  // Nothing when the value is absent, not a 32-bit integer, or no key is open.
  std::optional<std::int32_t> ReadInteger(const QString& name);
  // False when the store refused the write; the stored value is then as it was.
  bool WriteInteger(const QString& name, std::int32_t value);

  // The value's length in bytes, -1 when there is no such byte string.
  int DataSize(const QString& name);
  std::optional<QByteArray> ReadBytes(const QString& name);
  bool WriteBytes(const QString& name, const QByteArray& bytes);
  bool DeleteValue(const QString& name);

 private:
  bool Write(const QString& name, const QVariant& value);

  std::unique_ptr<QSettings> settings_;
};

}  // namespace morvane
