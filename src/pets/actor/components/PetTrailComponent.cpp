/*
 * Creates the trail effect that the settings name for the pet's type when the component is
 * activated, and keeps it in effectHandler until Deactivate returns it to the pool.
 */
#include "pets/actor/components/PetTrailComponent.h"

#include "core/settings/IngameData.h"
#include "core/skins/PetWeaponSkinSettings.h"
#include "foundation/effects/EffectHandler.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

void PetTrailComponent::Activate() {
    effectHandler = EffectManager::Instance()->CreateSystem(
        IngameData::Settings().pets.weaponSkinSettings->FindPetTrailFxsKey(mainPet->Type()), true,
        {Visual()->CurrentPosition(), 0}, {}, Visual()->transform);
    // Without an effect the pet simply has no trail.
    if (effectHandler) effectHandler->Play(true, false);
}

}  // namespace Inkvale
