/*
 * Turns a camera's fields and transform into the mappings between world, viewport and screen, and
 * into the matrix for drawing. The point conversions pass through camera-local space, where z is
 * the distance ahead, and share one half extent of the view that follows the screen's aspect. The
 * matrix takes its aspect from the caller instead, so a picture of another shape is not stretched.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Fields.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

namespace {

/// Screens and their effects are stacked up to a few thousand units before and behind their camera.
constexpr float OrthographicReach = 100'000;

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    InstanceList<Camera>::ForEachEnabled([&](Camera& camera) {
        if (!main && camera.isMain) main = &camera;
    });
    return main;
}

Camera::Camera() {
    InstanceList<Camera>::Add(this);
}

void Camera::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("isMain", isMain);
    visit("orthographic", orthographic);
    visit("orthographicSize", orthographicSize);
    visit("fieldOfView", fieldOfView);
    visit("nearClipPlane", nearClipPlane);
    visit("farClipPlane", farClipPlane);
    visit("depth", depth);
    visit("cullingMask", cullingMask);
    visit("clearsColor", clearsColor);
    visit("backgroundColor", backgroundColor);
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

// Perspective grows with distance: at 60 degrees and distance 10, the half height is 10 *
// tan(30°), about 5.77. An orthographic view ignores distance, so callers may pass 0.
Vector2 Camera::HalfSizeAt(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegreesToRadians / 2);
    return {height * Aspect(), height};
}

Matrix4 Camera::WorldToClip(float aspect) const {
    const float height = orthographicSize, width = height * aspect;
    const Matrix4 projection =
        orthographic ? glm::orthoLH_NO(-width, width, -height, height, -OrthographicReach, OrthographicReach)
                     : glm::perspectiveLH_NO(fieldOfView * DegreesToRadians, aspect, nearClipPlane, farClipPlane);
    // Undoes the position first and then the rotation, whose conjugate is its inverse as long as
    // it has length 1. The transform's scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(transform->Rotation())), -transform->Position());
}

Rect Camera::VisibleRect() const {
    return Rect::FromCenter(transform->Position(), HalfSizeAt(0) * 2.f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = transform->InverseTransformDirection(world - transform->Position());
    const Vector2 half = HalfSizeAt(local.z);
    // With size 5, a local y of 2.5 gives 2.5 / 5 / 2 + 0.5 = 0.75. A perspective camera has no
    // extent at distance 0, so the centre stands in for a division by zero.
    return {half.y == 0 ? Vector2(0.5f) : Vector2(local) / half / 2.f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 local((Vector2(viewport) * 2.f - 1.f) * HalfSizeAt(viewport.z), viewport.z);
    return transform->Position() + transform->TransformDirection(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return screen / Vector3(Screen::Size(), 1);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return viewport * Vector3(Screen::Size(), 1);
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Ray ray = ScreenPointToRay(screen);
    // Follows the ray to z = 0: from z = -10 with direction z of 1, that is 10 units. A ray
    // parallel to the plane has no such point and gives its origin.
    return ray.direction.z == 0 ? ray.origin : ray.GetPoint(-ray.origin.z / ray.direction.z);
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // Orthographic rays are all parallel, while perspective ones spread through the point seen at
    // distance 1.
    const Vector3 local = orthographic ? Vector3(0, 0, 1) : Vector3((viewport * 2.f - 1.f) * HalfSizeAt(1), 1);
    return {ViewportToWorldPoint({viewport, nearClipPlane}), transform->TransformDirection(glm::normalize(local))};
}

}  // namespace Inkvale
