/*
 * Turns the static invoke and recall events into paired Activate and Deactivate calls. The hooks
 * run only when isActive really changes, so repeated events do nothing.
 */
#include "pets/actor/CalledPetComponent.h"

#include <utility>

#include "pets/actor/Pet.h"
#include "pets/actor/components/PetInvokeComponent.h"

namespace Inkvale {

void CalledPetComponent::Initialize(Pet* pet) {
    PetComponent::Initialize(pet);
    PetInvokeComponent::OnShouldInvokePetForLevel.Add(this, &CalledPetComponent::Invoke_OnShouldInvokePetForLevel);
    PetInvokeComponent::OnRecallPetForLevel.Add(this, &CalledPetComponent::Invoke_OnRecallPetForLevel);
}

void CalledPetComponent::Deinitialize() {
    PetComponent::Deinitialize();
    PetInvokeComponent::OnShouldInvokePetForLevel.RemoveAll(this);
    PetInvokeComponent::OnRecallPetForLevel.RemoveAll(this);
    // Covers a pet that was never recalled; after a recall the flag is already false.
    if (std::exchange(isActive, false)) Deactivate();
}

void CalledPetComponent::Invoke_OnShouldInvokePetForLevel(Pet* pet) {
    // The pet is compared first, so that another pet's event leaves the flag alone.
    if (pet == mainPet && !std::exchange(isActive, true)) Activate();
}

void CalledPetComponent::Invoke_OnRecallPetForLevel(Pet* pet) {
    if (pet == mainPet && std::exchange(isActive, false)) Deactivate();
}

}  // namespace Inkvale
