/*
 * Ends the chain of field lists with the sight, finds settings by weapon type through the game
 * modes data, and logs failed interface requests.
 */
#include "shooting/weapons/settings/WeaponSettings.h"

#include "core/settings/GameModesInfo.h"
#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/base/TypeName.h"
#include "engine/render/Sprite.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void WeaponSettings::Fields(FieldVisitor& visit) {
    visit("sightSprite", sightSprite);
    visit("sightColor", sightColor);
}

WeaponSettings* WeaponSettings::Of(WeaponType type) {
    return IngameData::Settings().modesInfo->GetSettings(type);
}

void WeaponSettings::LogNotImplemented(const std::type_info& missing) const {
    // Through the reference, typeid names the concrete weapon class, not WeaponSettings.
    CustomDebug::LogFormat("{0} doesn't implement {1}.", TypeName(typeid(*this)), TypeName(missing));
}

}  // namespace Inkvale
