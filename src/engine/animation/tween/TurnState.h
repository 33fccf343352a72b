#pragma once

#include <functional>

#include "engine/animation/tween/TweenState.h"
#include "engine/base/Math.h"

namespace Inkvale {

/// A tween of a rotation by spherical interpolation from the one read at its start: the shortest arc, at an even
/// angular pace, with no detour through Euler angles (which turn oddly between a pitched and a yawed pose).
class TurnState final : public TweenState {
public:
    using Reader = std::function<Quaternion()>;
    using Writer = std::function<void(const Quaternion&)>;

    TurnState(Reader read, Writer write, Quaternion end, float seconds)
        : TweenState(seconds), read(std::move(read)), write(std::move(write)), end(glm::normalize(end)) {}

private:
    void Begin() override;
    void Apply(double time, bool withCallbacks) override;

    Reader read;
    Writer write;
    Quaternion start;
    Quaternion end;
};

}  // namespace Inkvale
