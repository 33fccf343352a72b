#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween/TweenPath.h"
#include "engine/animation/tween/TweenState.h"

namespace Inkvale {

/// A tween from the position read at its start through a list of points, at constant speed.
class PathState final : public TweenState {
public:
    using Reader = std::function<Vector3()>;
    using Writer = std::function<void(const Vector3&)>;

    PathState(Reader read, Writer write, std::vector<Vector3> points, float seconds, PathType type, int resolution)
        : TweenState(seconds),
          read(std::move(read)),
          write(std::move(write)),
          points(std::move(points)),
          type(type),
          resolution(resolution) {}

private:
    void Begin() override;
    void Apply(double time, bool withCallbacks) override;
    void LeaveRound(bool withCallbacks) override { Apply(IsReturning() ? 0 : duration, withCallbacks); }
    void Rewind() override { reached = firstWaypoint; }

    Reader read;
    Writer write;
    std::vector<Vector3> points;
    PathType type;
    int resolution;
    TweenPath path;
    /// 1 when the start position had to be put before the given points.
    size_t firstWaypoint = 0;
    /// How many points of the path lie behind.
    size_t reached = 0;
};

}  // namespace Inkvale
