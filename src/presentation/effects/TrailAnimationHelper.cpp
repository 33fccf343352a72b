/*
 * Creates a trail effect, moves it with a tween and schedules its return. Each flight adds its own
 * held copy to the list, which Deinitialize uses to take back those still out.
 */
#include "presentation/effects/TrailAnimationHelper.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

TrailAnimationHelper::TrailAnimationHelper(VectorAnimation trailAnimation, std::string_view fxKey, Transform* trailRoot)
    : fxKey(fxKey), trailAnimation(std::move(trailAnimation)), trailRoot(trailRoot) {}

void TrailAnimationHelper::Deinitialize() {
    // Tweens and delayed calls are both registered under this helper, so they are cancelled
    // together before the trails go back.
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    for (HeldEffect& trail : std::exchange(trails, {})) trail.ReturnToPool();
}

void TrailAnimationHelper::PlayTrail(Vector3 startPosition, Vector3 endPosition, Callback<> callback,
                                     float additionalTrailHideDelay) {
    const HeldEffect trail = EffectManager::Instance()->CreateSystem(fxKey, false, startPosition, {}, trailRoot);
    const auto after = [this](float delay, auto action) {
        Scheduler::Instance()->CallMethodWithDelay(this, action, delay, trailAnimation.shouldUseUnscaledDeltaTime);
    };
    // Without an effect the callback still waits for the flight time, so the caller's timing does
    // not change.
    if (!trail) return after(trailAnimation.Time(), [callback] { callback(); });

    std::erase(trails, nullptr);
    trails.push_back(trail);
    // A flight of 0.5 seconds with 0.2 added ends in a return at 0.7. The captured holder is
    // const, hence the copy.
    after(trailAnimation.Time() + additionalTrailHideDelay, [trail] { HeldEffect(trail).ReturnToPool(); });
    trail->transform->SetLocalScale(1.0f);
    trail->Play();

    trailAnimation.beginValue = startPosition;
    trailAnimation.endValue = endPosition;
    const auto move = [trail](Vector3 position) {
        // The alive handler may return the trail in mid-flight; the position is then left alone,
        // so that the next holder's effect is not moved.
        if (trail) trail->transform->SetPosition(position);
    };
    trailAnimation.Play({this, move}, this, std::move(callback));
}

}  // namespace Inkvale
