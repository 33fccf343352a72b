/*
 * Tests the estimated position of a figure's ragdoll against the zone and keeps no state, so a
 * figure that stays outside matches again at each check.
 */
#include "levels/controllers/field/CommonFieldCheckRule.h"

#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

bool CommonFieldCheckRule::IsMatching(LevelTarget* target) {
    const SkeletonRagdoll2D* ragdoll = target->Ragdoll2D();
    // The null test has to come first, as the later ones read the ragdoll.
    return ragdoll != nullptr && ragdoll->IsActive() && isOutOfZone(ragdoll->EstimatedSkeletonPosition());
}

}  // namespace Inkvale
