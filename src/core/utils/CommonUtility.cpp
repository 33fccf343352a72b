/*
 * Switches scene objects, tests and names their place in the scene, and builds rectangles from
 * transforms, cameras and colliders. No state is kept between calls. CalculateRect also draws its
 * result through DrawRect, in red for one second.
 */
#include "core/utils/CommonUtility.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void CommonUtility::LogWrongIndex() {
    CustomDebug::Log("Wrong index access");
}

std::vector<Vector3> CommonUtility::ToVector3Array(std::span<const Vector2> points) {
    std::vector<Vector3> lifted;
    for (const Vector2& point : points) lifted.emplace_back(point, 0.0f);
    return lifted;
}

void CommonUtility::SetObjectActive(SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void CommonUtility::SetObjectsActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (SceneObject* object : objects) SetObjectActive(object, active);
}

// Clamping leaves a point within the box unchanged, so a difference means it lay outside; the
// borders count as inside. Without the z check, z takes the value of min.z, which passes as long
// as min.z is not above max.z.
bool CommonUtility::IsOutOfBounds(const Transform* transform, Vector3 min, Vector3 max, bool shouldCheckZ) {
    Vector3 position = transform->Position();
    if (!shouldCheckZ) position.z = min.z;
    return glm::clamp(position, min, max) != position;
}

// Recurses one parent at a time: a Button in a Panel in a Root gives "Button<Panel<Root".
std::string CommonUtility::HierarchyPath(const SceneObject* object) {
    if (object == nullptr) return "null";
    const Transform* parent = object->transform->Parent();
    return parent ? object->name + "<" + HierarchyPath(parent->sceneObject) : object->name;
}

Routine CommonUtility::CallInEndOfFrame(Callback<> callback) {
    co_await Wait::EndOfFrame();
    callback();
}

Rect CommonUtility::GetWorldRect(const RectTransform* rectTransform, Vector2 scale) {
    const Rect own = rectTransform->GetRect();
    // The corner goes through the transform, but the size is the local one times `scale`: a 100 by
    // 40 rect at scale 0.5 covers 50 by 20.
    const Vector2 corner = rectTransform->TransformPoint(own.Min());
    return Rect::FromMinMax(corner, corner + own.Size() * scale);
}

Rect CommonUtility::CalculateGameZoneRect(const Camera* camera, float gameZoneSizeMultiplier) {
    const Rect visible = camera->VisibleRect();
    return Rect::FromCenter(visible.Center(), visible.Size() * gameZoneSizeMultiplier);
}

Rect CommonUtility::CalculateRect(Vector3 center, float width, float height) {
    const Rect rect = Rect::FromCenter(center, {width, height});
    DrawRect(rect, {1, 0, 0, 1}, 1.0f);
    return rect;
}

float CommonUtility::ColliderOffset(const Collider2D* collider) {
    const Rect bounds = collider->Bounds();
    return std::max(bounds.width, bounds.height);
}

}  // namespace Inkvale
