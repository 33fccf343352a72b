/*
 * Moves a transform along a list of points with the shared timing.
 */
#include "core/animation/PathAnimation.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void PathAnimation::Fields(FieldVisitor& visit) {
    CommonAnimation::Fields(visit);
    visit("path", path);
    visit("pathType", pathType);
    visit("resolution", resolution);
}

Tween PathAnimation::Play(Transform* target, TweenKey handler, Callback<> callback) const {
    // Sets the options here and not through `Configure`, which would also apply `loop` and the
    // unscaled clock.
    return Tweens::Path(target, path, duration, pathType, resolution)
        .SetAutoKill(false)
        .SetId(handler)
        .SetEase(curve)
        .SetDelay(delay)
        .OnComplete(std::move(callback));
}

void PathAnimation::SetupData(const PathAnimation& other) {
    CommonAnimation::SetupData(other);
    // Of the path's own fields only the points are copied; `pathType` and `resolution` keep this
    // record's values.
    path = other.path;
}

}  // namespace Inkvale
