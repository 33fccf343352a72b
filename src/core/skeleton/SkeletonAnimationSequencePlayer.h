#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace Inkvale {

class SkeletonGraphic;

/// Plays animations of a skeleton on a canvas one after another.
class SkeletonAnimationSequencePlayer {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SkeletonGraphic> skeletonGraphic;
        std::vector<std::string> animationsSequence;
    };

    /// Starts the skeleton afresh. `animationsIndex` is the track.
    static void Play(const Data& data, int animationsIndex = 0, bool shouldLoopEnd = false);
};

}  // namespace Inkvale
