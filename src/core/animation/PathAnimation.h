#pragma once

#include "core/animation/CommonAnimation.h"
#include "engine/animation/tween/Tweens.h"

namespace Inkvale {

/// An animation of a transform along a path. It does not loop and always runs on scaled time.
struct PathAnimation : CommonAnimation {
    void Fields(FieldVisitor& visit);

    /// The tween stays after it completes, for a replay, until it is killed.
    Tween Play(Transform* target, TweenKey handler, Callback<> callback = nullptr) const;

    void SetupData(const PathAnimation& other);
    void SetupPath(std::vector<Vector3> points) { path = std::move(points); }

    std::vector<Vector3> path;
    PathType pathType = PathType::Linear;
    int resolution = 10;
};

}  // namespace Inkvale
