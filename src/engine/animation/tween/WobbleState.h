#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween/TweenState.h"
#include "engine/base/Math.h"

namespace Inkvale {

/// A punch or a shake: a tween that swings around the value read at its start and ends on it.
class WobbleState final : public TweenState {
public:
    using Reader = std::function<Vector3()>;
    using Writer = std::function<void(const Vector3&)>;

    static std::vector<Vector3> PunchSwings(Vector3 punch, float seconds, int vibrato, float elasticity);
    static std::vector<Vector3> ShakeSwings(float strength, float seconds, int vibrato, float randomness, bool fadeOut);
    /// In space: each swing heads back the way it came, off by up to `randomness` degrees, scaled on each axis.
    static std::vector<Vector3> ShakeSwings(Vector3 strength, float seconds, int vibrato, float randomness,
                                            bool fadeOut);

    /// `swings` are the offsets at which it turns round.
    WobbleState(Reader read, Writer write, std::vector<Vector3> swings, float seconds);

private:
    void Begin() override { start = read(); }
    void Apply(double time, bool withCallbacks) override;

    Reader read;
    Writer write;
    std::vector<Vector3> swings;
    Vector3 start;
};

}  // namespace Inkvale
