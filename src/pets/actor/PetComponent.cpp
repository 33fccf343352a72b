/*
 * Gives pet behaviours their shared base: the link to the pet, access to settings and level, and a
 * vibration loop driven by a tween. `Initialize` must run before `Visual`, which goes through the
 * stored pet unchecked.
 */
#include "pets/actor/PetComponent.h"

#include "core/animation/NumberAnimation.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/vibration/VibrationManager.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Time.h"
#include "foundation/scheduling/Scheduler.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {

void PetComponent::Initialize(Pet* pet) {
    mainPet = pet;
}

void PetComponent::Deinitialize() {
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

const PetLevelSettings& PetComponent::Settings() {
    return *IngameData::Settings().pets.levelSettings;
}

const LevelContext& PetComponent::Context() {
    return *GameServices::Instance()->LevelEnvironment()->Context();
}

// The order matters: `Visual` dereferences `mainPet`, so the null test has to come first.
bool PetComponent::AllowWorkWithPet() const {
    return mainPet && mainPet->IsPetExists() && Visual();
}

PetSkinLink* PetComponent::Visual() const {
    return mainPet->CurrentSkinLink();
}

void PetComponent::PlayVibrations(const NumberAnimation& intervals, IngameVibrationType type) {
    vibrationTimer = 0;
    const auto step = [this, type](float interval) {
        vibrationTimer += Time::DeltaTime();
        if (vibrationTimer <= interval) return;
        // Starts again from zero and drops the excess. With an interval of 0.1 and frames of 0.04,
        // the timer reads 0.04, 0.08, then 0.12, which vibrates and loses 0.02.
        vibrationTimer = 0;
        VibrationManager::Play(type);
    };
    intervals.Play({this, step}, this);
}

}  // namespace Inkvale
