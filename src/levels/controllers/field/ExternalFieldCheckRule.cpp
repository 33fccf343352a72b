/*
 * Turns repeated position checks into a single report for each exit, by remembering the ragdolls
 * seen inside. A tracked figure is both in trackingObjects and subscribed to through its
 * OnGameFinished, so the two must change together.
 */
#include "levels/controllers/field/ExternalFieldCheckRule.h"

#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void ExternalFieldCheckRule::Deinitialize() {
    // The list is emptied before the loop, which then works on its own copy.
    for (LevelObject* target : std::exchange(trackingObjects, {})) {
        if (target != nullptr) target->OnGameFinished.RemoveAll(this);
    }
}

bool ExternalFieldCheckRule::IsMatching(LevelTarget* target) {
    const SkeletonRagdoll2D* ragdoll = target->Ragdoll2D();
    if (ragdoll == nullptr || !ragdoll->IsActive()) return false;

    const bool isOutside = isOutOfZone(ragdoll->EstimatedSkeletonPosition());
    // Read before the tracking changes, because the result needs the old value: checks that find a
    // ragdoll inside, outside, outside give false, true, false.
    const bool isTracked = target->OnGameFinished.Contains(this, &ExternalFieldCheckRule::Forget);
    if (isTracked && isOutside) {
        Forget(target);
    } else if (!isTracked && !isOutside) {
        trackingObjects.push_back(target);
        target->OnGameFinished.Add(this, &ExternalFieldCheckRule::Forget);
    }
    return isTracked && isOutside;
}

void ExternalFieldCheckRule::Forget(LevelObject* target) {
    target->OnGameFinished.RemoveAll(this);
    std::erase(trackingObjects, target);
}

}  // namespace Inkvale
