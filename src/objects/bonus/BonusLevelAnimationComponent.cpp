/*
 * Starts a random airborne animation when the component is enabled and then keeps its speed equal
 * to the bonus level's time scale. Enable subscribes to the update event and Disable unsubscribes,
 * so the speed is followed only between the two.
 */
#include "objects/bonus/BonusLevelAnimationComponent.h"

#include <array>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/bonus/BonusLevelController.h"

namespace Inkvale {

namespace {

constexpr std::array Animations{"bonus_gems_airborne_panic", "bonus_gems_airborne_fun"};

}  // namespace

void BonusLevelAnimationComponent::Fields(FieldVisitor& visit) {
    visit("characterAnimation", characterAnimation);
}

void BonusLevelAnimationComponent::Enable() {
    // Relies on Range leaving out its upper bound: with two names the draw must be 0 or 1, since 2
    // would be past the end.
    SkeletonUtility::SafeSetAnimation(characterAnimation,
                                      Animations[Random::Range(0, static_cast<int>(Animations.size()))], 0, true);
    BehaviourLifecycle::OnUpdate.Add(this, &BonusLevelAnimationComponent::BehaviourLifecycle_OnUpdate);
}

void BonusLevelAnimationComponent::Disable() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
}

void BonusLevelAnimationComponent::BehaviourLifecycle_OnUpdate() {
    // Copied at every update, because the controller's scale may change while the animation plays.
    characterAnimation->timeScale =
        GameServices::Instance()->LevelControllerService()->BonusLevelController()->CustomTimeScale();
}

}  // namespace Inkvale
