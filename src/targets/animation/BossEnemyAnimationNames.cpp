/*
 * Binds the clips that only a boss has to text keys, after those that it shares with other
 * figures. The visitor is given the key as spelled here, so changing a key matters to it while
 * renaming a member does not.
 */
#include "targets/animation/BossEnemyAnimationNames.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BossEnemyAnimationNames::Fields(FieldVisitor& visit) {
    EnemyAnimationNames::Fields(visit);
    visit("mockeryAnimations", mockeryAnimations);
    visit("greetingMockeryAnimations", greetingMockeryAnimations);
    visit("shotAnimationsAnimations", shotAnimationsAnimations);
    visit("projectileDestroyAnimations", projectileDestroyAnimations);
    visit("commingAnimation", commingAnimation);
    visit("endCommingAnimation", endCommingAnimation);
    visit("beginLeavingAnimation", beginLeavingAnimation);
    visit("leavingAnimation", leavingAnimation);
}

}  // namespace Inkvale
