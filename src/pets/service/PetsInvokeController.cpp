/*
 * Turns a request for a pet into a spent charge and an announcement, and keeps track of the pets
 * that appear. It builds none itself: pets report their creation through PetSkinComponent, and
 * that list is measured against the limit. The list and the invoked flag last until the level
 * finishes or is unloaded.
 */
#include "pets/service/PetsInvokeController.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/Level.h"
#include "levels/environment/LevelProgressObserver.h"
#include "pets/actor/Pet.h"
#include "pets/actor/components/PetSkinComponent.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/service/PetsChargeController.h"

namespace Inkvale {

PetsInvokeController::PetsInvokeController(PetsChargeController* chargeController)
    : chargeController(chargeController) {
    PetSkinComponent::OnPetOnLevelCreated.Add(this, &PetsInvokeController::Skin_OnPetOnLevelCreated);
    Level::OnLevelStateChanged.Add(this, &PetsInvokeController::Level_OnLevelStateChanged);
}

void PetsInvokeController::InvokePetForLevel(PetSkinType petSkinType) {
    constexpr auto self = "PetsInvokeController";
    if (petSkinType == PetSkinType::None)
        return CustomDebug::LogFormat("Attempt to call pet skin type {0} in {1} that is not allowed", petSkinType,
                                      self);

    const Ref<LevelContext> context = GameServices::Instance()->LevelEnvironment()->Context();
    // The editor may call a pet that is not charged; without a context the charge is required.
    if (!chargeController->IsPetCharged(petSkinType) && !(context && context->isEditor))
        return CustomDebug::LogFormat("Attempt to call pet skin type {0} in {1} that is not charged", petSkinType,
                                      self);

    // The charge is spent and the flag set before the two announcements, so their listeners find
    // the call already made.
    chargeController->SpendCharge();
    wasPetInvoked = true;
    LevelProgressObserver::TriggerPetInvoked(petSkinType);
    OnInvokePetForLevel.Raise(petSkinType);
}

bool PetsInvokeController::CanCreatePetForLevel() const {
    // With a limit of 2, there is room at 0 and 1 created pets and none at 2. Entries leave the
    // list only through Reset, so a pet that has gone still counts.
    return std::ssize(createdPetsOnLevel) < IngameData::Settings().pets.levelSettings->maxPetsCountOnLevel;
}

void PetsInvokeController::Reset() {
    createdPetsOnLevel.clear();
    wasPetInvoked = false;
}

void PetsInvokeController::Skin_OnPetOnLevelCreated(Pet* pet) {
    createdPetsOnLevel.emplace_back(pet);
}

void PetsInvokeController::Level_OnLevelStateChanged(LevelState state) {
    // A level can be unloaded without having finished.
    if (state == LevelState::Finished || state == LevelState::Unloaded) Reset();
}

}  // namespace Inkvale
