/*
 * Keeps a balloon moving with an endless chain of tween sequences. Each one drifts up, shakes,
 * drifts down and shakes again, and its completion calls StartLoop, which draws new random heights
 * and times.
 */
#include "uikit/builder/props/HotAirBalloon.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"

namespace Inkvale::UiKit {

namespace {

Tween Tremble(Transform* transform) {
    const float seconds = Random::Range(0.0f, HotAirBalloon::MaxTrembleSeconds);
    const int vibrato = Random::Range(1, 3);
    return Tweens::ShakePosition(transform, seconds, Vector3(0, 0.1f, 0), vibrato, 0, true);
}

}  // namespace

void HotAirBalloon::Awake() {
    positionY = transform->Position().y;
}

void HotAirBalloon::OnDestroy() {
    // The sequence carries this object as its id, so the kill keeps it from moving a destroyed
    // balloon.
    Tweens::Kill(this);
}

void HotAirBalloon::StartLoop() {
    // With a resting height of 10 the balloon rises to between 10 and 13, then sinks to between 7
    // and 10.
    const float up = positionY + Random::Range(0.0f, MaxDrift);
    const float upSeconds = Random::Range(MinDriftSeconds, MaxDriftSeconds);
    Tweens::NewSequence()
        .SetId(this)
        .Append(Tweens::LocalMoveY(transform, up, upSeconds).SetEase(Ease::Linear))
        .Append(Tremble(transform))
        .Append(Tweens::LocalMoveY(transform, positionY + Random::Range(-MaxDrift, 0.0f),
                                   Random::Range(MinDriftSeconds, MaxDriftSeconds))
                    .SetEase(Ease::Linear))
        .Append(Tremble(transform))
        .OnComplete({this, &HotAirBalloon::StartLoop});
}

}  // namespace Inkvale::UiKit
