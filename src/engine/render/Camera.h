#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ray.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Inkvale {

/// Shows the scene on the whole screen, looking along its z axis. Cameras draw in ascending `depth`.
///
/// Screen points are pixels from the bottom left, and viewport points run from 0 to 1. The z of both is the distance
/// in front of the camera. The forms that take and give a `Vector2` work in the plane z = 0.
class Camera final : public Component {
public:
    /// The oldest enabled camera with `isMain`, or null.
    static Ref<Camera> Main();

    Camera();
    void Fields(FieldVisitor& visit) override;

    /// Width over height.
    float Aspect() const;
    Matrix4 WorldToClip(float aspect) const;
    /// What an upright orthographic camera sees of the world.
    Rect VisibleRect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    Vector2 WorldToScreenPoint(Vector2 world) const { return WorldToScreenPoint(Vector3(world, 0)); }
    Vector2 ScreenToWorldPoint(Vector2 screen) const;

    /// Both start on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(ScreenToViewportPoint({screen, 0})); }

    bool isMain = false;
    bool orthographic = true;
    /// Half the height that is seen.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// An orthographic camera clips nothing by distance.
    float nearClipPlane = 0.3f;
    float farClipPlane = 2000;
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    /// Without it, the camera draws over what earlier ones have drawn.
    bool clearsColor = false;
    Color backgroundColor = Color::Black();

private:
    Vector2 HalfSizeAt(float distance) const;
};

}  // namespace Inkvale
