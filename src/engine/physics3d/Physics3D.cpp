#include "engine/physics3d/Physics3D.h"

#include <optional>

#include "engine/physics3d/BoxCollider3D.h"
#include "engine/render/InstanceList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Inkvale::Physics3D {
namespace {

struct LocalHit {
    float along = 0;
    /// Which face: the axis, and -1 or 1 for its side.
    int axis = 0;
    float side = 0;
};

/// The slab test in the box's own space, where it lies from `-half` to `half`. `along` is in units of the local
/// direction, which is the world direction carried into local space, so it measures the same as the world distance.
std::optional<LocalHit> Intersect(Vector3 origin, Vector3 direction, Vector3 half) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1, leaveAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) enter = near, enterAxis = axis;
        if (far < leave) leave = far, leaveAxis = axis;
        if (enter > leave) return std::nullopt;
    }
    if (leave < 0) return std::nullopt;
    // From inside, the ray meets the face it leaves through, and the normal faces back along the ray.
    if (enter >= 0 && enterAxis >= 0) return LocalHit{enter, enterAxis, direction[enterAxis] > 0 ? -1.f : 1.f};
    if (leaveAxis < 0) return std::nullopt;
    return LocalHit{leave, leaveAxis, direction[leaveAxis] > 0 ? -1.f : 1.f};
}

/// Keeps `hits[0..count)` sorted by distance, dropping the farthest when full.
void Insert(const RaycastHit3D& hit, std::span<RaycastHit3D> hits, int& count) {
    if (hits.empty()) return;
    const int capacity = int(hits.size());
    if (count == capacity && hits[count - 1].distance <= hit.distance) return;
    int at = std::min(count, capacity - 1);
    while (at > 0 && hits[at - 1].distance > hit.distance) {
        hits[at] = hits[at - 1];
        --at;
    }
    hits[at] = hit;
    count = std::min(count + 1, capacity);
}

}  // namespace

int Raycast(const Ray& ray, float maxDistance, LayerMask mask, std::span<RaycastHit3D> hits) {
    int count = 0;
    const Vector3 direction = Normalized(ray.direction);
    if (direction == Vector3(0)) return 0;
    InstanceList<BoxCollider3D>::ForEachEnabled([&](BoxCollider3D& collider) {
        if ((mask & LayerMask::Of(collider.sceneObject->GetLayer())) == LayerMask{0}) return;
        const Matrix4& toWorld = collider.transform->LocalToWorld();
        const Matrix4 toLocal = glm::inverse(toWorld);
        const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1)) - collider.center;
        const Vector3 localDirection = Vector3(toLocal * Vector4(direction, 0));
        // A box squashed flat on one axis turns the carried direction to nothing along it; so does a zero scale.
        if (!std::isfinite(localDirection.x + localDirection.y + localDirection.z)) return;
        const std::optional<LocalHit> local = Intersect(origin, localDirection, glm::abs(collider.size) * 0.5f);
        if (!local || local->along > maxDistance) return;
        Vector3 localNormal(0);
        localNormal[local->axis] = local->side;
        RaycastHit3D hit;
        hit.collider = &collider;
        hit.distance = local->along;
        hit.point = ray.origin + direction * local->along;
        // Normals go to the world by the inverse transpose, so that they stay square to scaled faces.
        hit.normal = Normalized(Vector3(glm::transpose(toLocal) * Vector4(localNormal, 0)));
        Insert(hit, hits, count);
    });
    return count;
}

int Raycast(const Ray& ray, std::span<RaycastHit3D> hits) {
    return Raycast(ray, std::numeric_limits<float>::infinity(), LayerMask::All(), hits);
}

}  // namespace Inkvale::Physics3D
