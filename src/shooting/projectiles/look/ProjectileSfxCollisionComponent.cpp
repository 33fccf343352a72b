#include "shooting/projectiles/look/ProjectileSfxCollisionComponent.h"

#include "core/keys/SoundGroupKeys.h"
#include "core/settings/IngameData.h"
#include "levels/collisions/CollidableObject.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/skins/ProjectileSkinsSettings.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void ProjectileSfxCollisionComponent::OnCollisionEnter(CollidableObject* collidableObject) {
    SoundManager* sounds = SoundManager::Instance();
    if (std::ranges::count(typesToRebound, collidableObject->Type()) > 0)
        sounds->PlaySound(SoundGroupKeys::RandomRicochetKey());
    if (collidableObject->Owner<LevelTarget>())
        sounds->PlaySound(
            IngameData::Settings().projectileSkinsSettings->GetLevelTargetCollisionSfx(CurrentWeaponSkin()));
}

}  // namespace Inkvale
