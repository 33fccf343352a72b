#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/animator/AnimationChannel.h"
#include "engine/base/Math.h"

namespace Inkvale {

class Json;

/// The keys of one channel in one clip.
class AnimationTrack {
public:
    /// Reads a constant, or a list of `[time, value]` and `[time, value, ease]`. Throws when that is not what it finds.
    static AnimationTrack Parse(const Json& json, AnimatedProperty property);

    float EndTime() const { return keys.back().time; }
    Vector4 Evaluate(float time) const;

private:
    struct Key {
        float time = 0;
        Vector4 value;
        /// Shapes the way from the key before to this one.
        Ease ease = Ease::InOutSine;
    };

    std::vector<Key> keys;
    bool isStepped = false;
};

}  // namespace Inkvale
