/*
 * Reads the shake figures of each row and hands out a pointer to the shake inside the row found
 * for a type, so that pointer is good only while the row exists.
 */
#include "levels/explosions/ProjectileSmashShakeSettings.h"

namespace Inkvale {

void ProjectileSmashShakeData::Fields(FieldVisitor& visit) {
    SettingsAssetBaseData::Fields(visit);
    visit("shake", shake);
}

const CameraShakeSettings::Shake* ProjectileSmashShakeSettings::FindShake(CollidableObjectType type) const {
    const Data* row = FindData(type);
    return row != nullptr ? &row->shake : nullptr;
}

}  // namespace Inkvale
