/*
 * Keeps the aids in the store as one signed integer, and leaves the packing and the check of what
 * is read to PackAids and UnpackAids.
 */
#include "aid_settings.h"

#include <QString>

#include "store/settings_store.h"

namespace morvane {

namespace {

const QString kAids = QStringLiteral("Aids");

}  // namespace

AidChoices AidSettings::Load(SettingsStore& store) {
  const std::optional<std::int32_t> value = store.ReadInteger(kAids);
  // A negative value becomes one with its top bit set, which UnpackAids refuses.
  return value ? UnpackAids(static_cast<std::uint32_t>(*value)) : AidChoices{};
}

bool AidSettings::Save(SettingsStore& store, const AidChoices& choices) {
  return store.WriteInteger(kAids, static_cast<std::int32_t>(PackAids(choices)));
}

}  // namespace morvane
