/*
 * Dresses the pet in the player's current skin once the level is initialised, and again on a later
 * OnPetSkinChange. Both paths go through RefreshSkin, which takes the old visual down before the
 * new skin is linked. hasPlaceInLevel joins the two handlers: the first sets it, and outside scene
 * mode the second does nothing without it.
 */
#include "pets/actor/components/PetSkinComponent.h"

#include "core/keys/AudioKeys.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/physics/Collider2D.h"
#include "levels/Level.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsInvokeController.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void PetSkinComponent::Initialize(Pet* pet) {
    PetComponent::Initialize(pet);
    Level::OnLevelStateChanged.Add(this, &PetSkinComponent::Level_OnLevelStateChanged);
    mainPet->OnPetSkinChange.Add(this, &PetSkinComponent::Pet_OnPetSkinChange);
}

void PetSkinComponent::Deinitialize() {
    PetComponent::Deinitialize();
    Level::OnLevelStateChanged.RemoveAll(this);
    mainPet->OnPetSkinChange.RemoveAll(this);
    if (AllowWorkWithPet()) Visual()->Deinitialize();
}

void PetSkinComponent::RefreshSkin(PetSkinType petSkinType) {
    if (AllowWorkWithPet()) Visual()->Deinitialize();
    // Asks AllowWorkWithPet afresh, since the answer given for the old skin need not hold for the
    // new one.
    const auto dress = [this, petSkinType] {
        if (AllowWorkWithPet()) Visual()->Initialize(petSkinType, mainPet->ColorType());
    };
    mainPet->RefreshSkinLink(petSkinType, {this, dress});
}

void PetSkinComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::Initialized) return;
    if (!Context().isSceneMode && !GameServices::Instance()->PetsService()->InvokeController()->CanCreatePetForLevel())
        return;

    RefreshSkin(GameServices::Instance()->PlayerStatisticService()->PlayerData()->CurrentPetSkin());
    // Scene mode stops here: the pet is dressed, but its collider is left alone and
    // OnPetOnLevelCreated is not raised.
    if (Context().isSceneMode) return;

    hasPlaceInLevel = true;
    if (AllowWorkWithPet()) Visual()->MainCollider2D()->SetEnabled(false);
    OnPetOnLevelCreated.Raise(mainPet);
}

void PetSkinComponent::Pet_OnPetSkinChange(PetSkinType petSkinType) {
    if (!Context().isSceneMode && !hasPlaceInLevel) return;

    RefreshSkin(petSkinType);
    // A change to None is silent.
    if (petSkinType != PetSkinType::None) SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::WEAPONSKINSWIPE);
}

}  // namespace Inkvale
