/*
 * Gives a shooter's behaviours their shared ground: the owner, which `Initialize` stores for the
 * later steps, and lookups that ask the game's services again on each call, so that a change of
 * level or context is picked up at once.
 */
#include "shooting/shooter/ShooterComponent.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "levels/extensions/WeaponTypeExtension.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

void ShooterComponent::Initialize(Shooter* owner) {
    shooter = owner;
}

const LevelContext& ShooterComponent::Context() {
    return *GameServices::Instance()->LevelEnvironment()->Context();
}

PlayerData& ShooterComponent::Player() {
    return *GameServices::Instance()->PlayerStatisticService()->PlayerData();
}

WeaponSkinType ShooterComponent::CurrentWeaponSkin() {
    return WeaponTypeExtension::ToWeaponSkinType(Context().weaponType);
}

}  // namespace Inkvale
