/*
 * Fits the component list of enemies and hostages to the loaded level. Before each initialisation
 * the level's mode and bonus flag are compared with those the list was built for; on a difference
 * the list is dropped, and `LevelTarget` builds it anew through the subclass's `CreateComponents`.
 */
#include "targets/OrdinaryLevelTarget.h"

#include "core/level/LevelContext.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "targets/TargetUtility.h"
#include "targets/components/EnemySounds.h"
#include "targets/components/FixedJointLevelTargetComponent.h"
#include "targets/components/HittedLevelTargetComponent.h"
#include "targets/components/LevelTargetImmortalityComponent.h"
#include "targets/components/StandLevelTargetComponent.h"
#include "targets/limbs/LimbPartsImpulsLevelTargetComponent.h"
#include "targets/limbs/LimbsLaserLevelTargetComponent.h"
#include "targets/limbs/LimbsLiquidLevelTargetComponent.h"
#include "targets/ragdoll/AccelerationRagdollApplier.h"
#include "targets/ragdoll/ImpulsRagdollApplyLevelTargetComponent.h"
#include "targets/ragdoll/RagdollEffectsComponent.h"
#include "targets/ragdoll/RagdollLevelTargetComponent.h"
#include "targets/ragdoll/RotationRagdollApplyLevelTargetComponent.h"

namespace Inkvale {

void OrdinaryLevelTarget::Fields(FieldVisitor& visit) {
    LevelTarget::Fields(visit);
    visit("skeletonAnimation", skeletonAnimation);
    visit("ragdoll2D", ragdoll2D);
    visit("currentRenderer", currentRenderer);
}

void OrdinaryLevelTarget::InitializeComponents() {
    const LevelContext& level = TargetUtility::LoadedLevel();
    // Either difference is enough: a figure that goes from a plain `Draw` level to a bonus one in
    // the same mode is rebuilt. On the first use the list is empty, so it is built even if both
    // values equal the defaults.
    if (level.mode != levelMode || level.isBonusLevel != isBonusLevel) {
        // Both values must be stored before the base call below, because `CreateComponents` reads
        // them to choose components.
        levelMode = level.mode;
        isBonusLevel = level.isBonusLevel;
        DropComponents();
        // A figure without a colour is never dressed, so it must not keep the skin of its last level.
        skeletonAnimation->Initialize(true);
    }
    LevelTarget::InitializeComponents();
}

LevelTarget::Components OrdinaryLevelTarget::CreateCommonComponents() const {
    // Each call makes new components, so no two figures share one. The stand and limb part
    // components are given this figure's own colliders and parts.
    return {
        Make<StandLevelTargetComponent>(standColliders),
        Make<HittedLevelTargetComponent>(),
        Make<RotationRagdollApplyLevelTargetComponent>(),
        Make<RagdollLevelTargetComponent>(),
        Make<LimbPartsImpulsLevelTargetComponent>(limbsParts),
        Make<LimbsLiquidLevelTargetComponent>(),
        Make<FixedJointLevelTargetComponent>(),
        Make<AccelerationRagdollApplier>(),
        Make<ImpulsRagdollApplyLevelTargetComponent>(),
        Make<RagdollEffectsComponent>(),
        Make<EnemySounds>(),
        Make<LevelTargetImmortalityComponent>(),
        Make<LimbsLaserLevelTargetComponent>(),
    };
}

}  // namespace Inkvale
