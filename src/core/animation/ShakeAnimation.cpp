/*
 * Plays a position shake from its settings and ends it by id. `Play` tags the tween with the
 * caller's id and `Stop` finds it by that id, so both must be given the same one.
 */
#include "core/animation/ShakeAnimation.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void ShakeAnimation::Fields(FieldVisitor& visit) {
    visit("settings", settings);
}

Tween ShakeAnimation::Play(Transform* shakeTransform, TweenKey shakeId, Callback<> callback) const {
    return Tweens::ShakePosition(shakeTransform, settings.duration, settings.strength, settings.vibrato,
                                 settings.randomness, settings.isFadeOut)
        .SetDelay(settings.delay)
        .SetId(shakeId)
        .OnComplete(std::move(callback));
}

void ShakeAnimation::Stop(TweenKey shakeId) {
    Tweens::Complete(shakeId);
}

}  // namespace Inkvale
