/*
 * Hears each reward dropped from a crate and, for a pet skin, runs a timed chain: SpawnPet, then
 * BeginPetTeleportation, then EndPetTeleportation. The steps are linked by the scheduler, with
 * each delay read from the settings, and each raises its own event for listeners. The place the
 * pet returns to is kept in defaultPetPosition between the first step and the last.
 */
#include "pets/actor/components/PetBonusLevelComponent.h"

#include "core/rewards/RewardType.h"
#include "core/settings/IngameData.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/PetSkinsSettings.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {

void PetBonusLevelComponent::Initialize(Pet* pet) {
    PetComponent::Initialize(pet);
    RewardCollectComponent::OnRewardDropped.Add(this, &PetBonusLevelComponent::Crate_OnRewardDropped);
}

void PetBonusLevelComponent::Deinitialize() {
    PetComponent::Deinitialize();
    RewardCollectComponent::OnRewardDropped.RemoveAll(this);
}

void PetBonusLevelComponent::SpawnPet(Vector3 spawnPosition, PetSkinType petSkinType) {
    // The check and all later steps see the pet as it is after the skin change.
    mainPet->PetSkinChange(petSkinType);
    if (!AllowWorkWithPet()) return;

    // Steps of an earlier spawn that are still waiting are cancelled, or they would cut this pet's
    // own delays short.
    Scheduler::Instance()->UnscheduleMethod(this, &PetBonusLevelComponent::BeginPetTeleportation);
    Scheduler::Instance()->UnscheduleMethod(this, &PetBonusLevelComponent::EndPetTeleportation);
    defaultPetPosition = Visual()->transform->Position();
    Visual()->transform->SetPosition(spawnPosition);
    Settings().bonusLevelScaleAnimation.Play({Visual(), &PetSkinLink::SetCurrentScale}, this);
    OnPetSpawn.Raise();
    Scheduler::Instance()->CallMethodWithDelay(this, &PetBonusLevelComponent::BeginPetTeleportation,
                                               Settings().bonusLevelAppearDelay);
}

void PetBonusLevelComponent::BeginPetTeleportation() {
    OnPetBeginTeleportation.Raise();
    Scheduler::Instance()->CallMethodWithDelay(this, &PetBonusLevelComponent::EndPetTeleportation,
                                               Settings().bonusLevelTeleportationDelay);
}

void PetBonusLevelComponent::EndPetTeleportation() {
    Visual()->transform->SetPosition(defaultPetPosition);
    // The spawn animation drives the scale too, so the size for the level is set again for the
    // pet's present type.
    Visual()->SetCurrentScale(IngameData::Settings().pets.skinsSettings->FindTargetLocalScaleLevel(mainPet->Type()));
    OnPetEndTeleportation.Raise();
}

void PetBonusLevelComponent::Crate_OnRewardDropped(PhysicalLevelObject* crate, const BonusLevelObjectData& reward) {
    if (reward.rewardType != RewardType::PetSkin) return;
    // Position and skin are copied now, so the delayed call does not depend on the crate or the
    // reward still existing.
    const auto spawn = [this, position = crate->transform->Position(), skinType = reward.petSkinType] {
        SpawnPet(position, skinType);
    };
    Scheduler::Instance()->CallMethodWithDelay(this, spawn, Settings().bonusLevelSpawnDelay);
}

}  // namespace Inkvale
