/*
 * Builds the machine's behaviours and hands them the parts they work on. The components are made
 * on the first initialization and kept, and each later one just gives them their owner again.
 */
#include "ui/forcemeter/ForcemeterLevelObject.h"

#include "engine/base/Fields.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/forcemeter/ForcemeterAnimationComponent.h"
#include "ui/forcemeter/ForcemeterEffectsComponent.h"
#include "ui/forcemeter/ForcemeterRewardComponent.h"
#include "ui/forcemeter/ForcemeterRewardElement.h"

namespace Inkvale {

void ForcemeterLevelObject::Fields(FieldVisitor& visit) {
    ComponentLevelObject::Fields(visit);
    visit("skeletonAnimation", skeletonAnimation);
    visit("idleEffect", idleEffect);
    visit("idleLightsEffect", idleLightsEffect);
    visit("idleWiresEffect", idleWiresEffect);
    visit("rewardElements", rewardElements);
    visit("fadeSpriteRenderer", fadeSpriteRenderer);
    visit("idleSmokeEffect", idleSmokeEffect);
    visit("rewardDataSceneIdleEffects", rewardDataSceneIdleEffects);
}

ForcemeterRewardElement* ForcemeterLevelObject::GetRewardElement(int i) const {
    // The signed size lets a negative index be compared correctly: with five elements, -1 and 5
    // both give null. A slot inside the range may hold null too, so callers check the result
    // either way.
    if (i < 0 || i >= std::ssize(rewardElements)) return nullptr;
    return rewardElements[i];
}

void ForcemeterLevelObject::InitializeComponents() {
    if (components.empty()) {
        // The effects go in by address and stay members of this object, whereas the reward
        // elements are copied into their component, which would not see a later change to the
        // list.
        components = {
            Make<ForcemeterAnimationComponent>(),
            Make<ForcemeterEffectsComponent>(&idleEffect, &idleLightsEffect, &idleWiresEffect, &idleSmokeEffect),
            Make<ForcemeterRewardDataSceneEffectsComponent>(&rewardDataSceneIdleEffects),
            Make<ForcemeterRewardComponent>(rewardElements)};
    }
    for (const auto& component : components) component->Initialize(this);
}

}  // namespace Inkvale
