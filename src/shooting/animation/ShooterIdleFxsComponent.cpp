/*
 * Answers the base class from one settings table, by the player's current skin and the shooter's
 * colour type. Both are read at each call and nothing is cached, so a replay after a skin change
 * finds the new outfit.
 */
#include "shooting/animation/ShooterIdleFxsComponent.h"

#include "core/player/PlayerData.h"
#include "core/settings/IngameData.h"
#include "core/skins/ShooterSkinsFxsSettings.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

bool ShooterIdleFxsComponent::ShouldEnable() const {
    return IngameData::Settings().shooterSkinsFxsSettings->IsAnyDataExists(Player().CurrentSkin(),
                                                                           shooter->ColorType());
}

ShooterIdleFxsComponent::KeysAndBones ShooterIdleFxsComponent::GetFxKeyAndBoneNames() const {
    return IngameData::Settings().shooterSkinsFxsSettings->FindFxsKeyAndBoneName(Player().CurrentSkin(),
                                                                                 shooter->ColorType());
}

}  // namespace Inkvale
