#include "engine/base/Plane.h"

namespace Inkvale {

Plane::Plane(Vector3 normal, Vector3 point) : normal(Normalized(normal)), distance(-glm::dot(this->normal, point)) {}

float Plane::GetDistanceToPoint(Vector3 point) const {
    return glm::dot(normal, point) + distance;
}

bool Plane::Raycast(const Ray& ray, float& distance) const {
    const float along = glm::dot(ray.direction, normal);
    const float height = GetDistanceToPoint(ray.origin);
    // Below this, the ray is taken as parallel: its meeting point would lie too far off to be of use.
    constexpr float parallel = 1e-6f;
    if (std::abs(along) < parallel) {
        distance = 0;
        return false;
    }
    distance = -height / along;
    return distance > 0;
}

}  // namespace Inkvale
