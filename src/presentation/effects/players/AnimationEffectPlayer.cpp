/*
 * Gives the base player a canvas skeleton to listen to and a message for when it cannot start; the
 * base does the listening and the playing.
 */
#include "presentation/effects/players/AnimationEffectPlayer.h"

#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void AnimationEffectPlayer::Fields(FieldVisitor& visit) {
    visit("skeletonGraphic", skeletonGraphic);
    BaseAnimationEffectPlayer::Fields(visit);
}

ISkeletonAnimation* AnimationEffectPlayer::Animation() const {
    // Null when no skeleton is set, which the base tests before it subscribes or unsubscribes.
    return skeletonGraphic.Get();
}

void AnimationEffectPlayer::LogCannotStart() const {
    CustomDebug::LogFormat("Can't start AnimationEffectPlayer for skeletonGraphic {0}",
                           skeletonGraphic ? skeletonGraphic->Name() : "null");
}

}  // namespace Inkvale
