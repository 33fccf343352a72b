/*
 * Starts the first animation of a list at once and queues the others behind it on the same track.
 * An empty list does nothing, and does not even initialize the skeleton.
 */
#include "core/skeleton/SkeletonAnimationSequencePlayer.h"

#include "core/skeleton/SkeletonUtility.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Inkvale {

void SkeletonAnimationSequencePlayer::Data::Fields(FieldVisitor& visit) {
    visit("skeletonGraphic", skeletonGraphic);
    visit("animationsSequence", animationsSequence);
}

void SkeletonAnimationSequencePlayer::Play(const Data& data, int animationsIndex, bool shouldLoopEnd) {
    const std::vector<std::string>& names = data.animationsSequence;
    SkeletonGraphic* graphic = data.skeletonGraphic;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Only the last animation may loop, as a loop earlier on would not lead to the next one.
        const bool loop = shouldLoopEnd && i + 1 == names.size();
        if (i == 0) {
            SkeletonUtility::InitializeSkeletonAnimation(graphic, true);
            SkeletonUtility::SafeSetAnimation(graphic, names[i], animationsIndex, loop);
        } else {
            // Each animation is queued with the length of the one before as its delay: after a
            // clip of 1.5 seconds the next gets 1.5. An unknown previous clip gives 0.
            const SkeletonClip* previous = graphic ? graphic->FindAnimation(names[i - 1]) : nullptr;
            SkeletonUtility::SafeAddAnimation(graphic, names[i], animationsIndex, loop,
                                              previous ? previous->duration : 0.0f);
        }
    }
}

}  // namespace Inkvale
