/*
 * Hands the base player the world skeleton it works on and writes the log line for a failed start,
 * with the skeleton's name in it.
 */
#include "presentation/effects/players/SkeletonAnimationEffectPlayer.h"

#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void SkeletonAnimationEffectPlayer::Fields(FieldVisitor& visit) {
    visit("skeletonAnimation", skeletonAnimation);
    BaseAnimationEffectPlayer::Fields(visit);
}

ISkeletonAnimation* SkeletonAnimationEffectPlayer::Animation() const {
    return skeletonAnimation.Get();
}

void SkeletonAnimationEffectPlayer::LogCannotStart() const {
    // The skeleton may itself be what is missing, so its name is read after a null check.
    CustomDebug::LogFormat("Can't start AnimationEffectPlayer for {0} {1}", "SkeletonAnimation",
                           skeletonAnimation ? skeletonAnimation->Name() : "null");
}

}  // namespace Inkvale
