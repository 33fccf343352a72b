#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"

namespace Inkvale {

class Skeleton;

/// The keys of one property of one bone or slot. Moves and turns add to the setup pose, and scales replace it.
struct Timeline {
    enum class Property { Move, Rotate, Scale, Reach, Color, Alpha, Show };

    struct Key {
        float time = 0;
        Vector4 value{0};
        /// How the value gets here from the key before.
        Ease ease = Ease::InOutSine;
        std::string attachmentName;
    };

    bool DrivesSameAs(const Timeline& other) const { return property == other.property && target == other.target; }

    /// Gives the property its setup value.
    void Reset(Skeleton& skeleton) const;
    /// Moves the property by `weight` from its present value to the keyed one. The first and last keys hold outwards.
    void Apply(Skeleton& skeleton, float time, float weight) const;

    Property property = Property::Move;
    /// The index of the bone or slot.
    int target = 0;
    /// In order of time, and never empty.
    std::vector<Key> keys;
};

}  // namespace Inkvale
