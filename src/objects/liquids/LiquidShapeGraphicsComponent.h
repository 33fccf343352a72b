#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "objects/liquids/LiquidComponent.h"

namespace Inkvale {

class Collider2D;
class SceneObject;

/// Builds a pool's outline and ripples its surface, a row of points on springs. The waves advance per frame.
class LiquidShapeGraphicsComponent final : public LiquidComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    /// Clockwise from the bottom left: two corners, the surface's points, and two more corners.
    void CreateRectSpline();
    void RunIdleAnimation();
    /// The nearest of the points to its left, or 0.
    std::size_t NearestSplinePoint(Vector2 worldPoint) const;
    void Notifier_OnTriggerEnter(SceneObject* owner, Collider2D* other);
    void BehaviourLifecycle_OnUpdate();

    /// The height of the surface at rest.
    float halfHeight = 0;
    /// One for each point of the spline.
    std::vector<float> velocities;
};

}  // namespace Inkvale
