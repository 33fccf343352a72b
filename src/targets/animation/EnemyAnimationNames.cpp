/*
 * Binds a figure's clip names to text keys for a FieldVisitor; the nested Fields does the same for
 * the parts of a three-part animation.
 */
#include "targets/animation/EnemyAnimationNames.h"

#include "engine/base/Fields.h"
#include "engine/skeleton/data/SkeletonData.h"

namespace Inkvale {

void EnemyAnimationNames::ComplexAnimation::Fields(FieldVisitor& visit) {
    // An empty `start` is passed over when played, and `main` is then queued behind whatever the
    // track holds.
    visit("start", start);
    visit("main", main);
    visit("end", end);
}

void EnemyAnimationNames::Fields(FieldVisitor& visit) {
    visit("skeletonAnimation", skeletonAnimation);
    visit("idleAnimationName", idleAnimationName);
    visit("idleSpecialAnimationNames", idleSpecialAnimationNames);
    visit("panicAnimations", panicAnimations);
    visit("facePainAnimations", facePainAnimations);
    visit("danceAnimations", danceAnimations);
    visit("laughtAnimations", laughtAnimations);
    visit("angryAnimations", angryAnimations);
    visit("faceDeathAnimations", faceDeathAnimations);
    visit("faceBurnAnimations", faceBurnAnimations);
    visit("defeatAnimation", defeatAnimation);
    visit("winAnimations", winAnimations);
    visit("burnAnimationName", burnAnimationName);
    // These name slots, not clips: EnemyAnimation looks them up in the skeleton when the figure is
    // hit.
    visit("slotsToRefreshOnDeath", slotsToRefreshOnDeath);
}

}  // namespace Inkvale
