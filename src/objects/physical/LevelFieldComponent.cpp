/*
 * Checks the prop's position on each update and destroys the prop once it lies outside a rectangle
 * around the camera's view. The rectangle is worked out in Initialize and not again, so it does
 * not follow a camera that moves or zooms later.
 */
#include "objects/physical/LevelFieldComponent.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "levels/camera/IngameCamera.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/settings/CommonLevelSettings.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale {

Rect LevelFieldComponent::ClampBounds(const Camera* camera, Rect bounds) {
    const Rect view = camera->VisibleRect();
    // Only the size of the given bounds counts, not their centre, and each axis is decided on its
    // own: a view of 20 by 10 with bounds of 16 by 14 gives 20 by 14.
    return Rect::FromCenter(view.Center(), glm::max(view.Size(), bounds.Size()));
}

void LevelFieldComponent::Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody,
                                     PhysicalLevelObject* sourceObject) {
    PhysicalLevelObjectComponent::Initialize(notifier, rigidbody, sourceObject);
    levelFieldBounds =
        ClampBounds(IngameCamera::Instance()->GetCamera(), IngameData::Settings().level->levelFieldBounds);
}

void LevelFieldComponent::Enable() {
    BehaviourLifecycle::OnUpdate.Add(this, &LevelFieldComponent::BehaviourLifecycle_OnUpdate);
}

void LevelFieldComponent::Disable() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
}

void LevelFieldComponent::BehaviourLifecycle_OnUpdate() {
    // A prop pooled earlier in this frame still gets the call, and lies far outside.
    if (!BehaviourLifecycle::OnUpdate.Contains(this, &LevelFieldComponent::BehaviourLifecycle_OnUpdate)) return;

    const Vector2 position = sourceLevelObject->transform->Position();
    // Clamping leaves a point inside or on the edge unchanged, so only a point beyond it differs.
    // The position alone is tested, whatever the prop's size.
    if (position == glm::clamp(position, levelFieldBounds.Min(), levelFieldBounds.Max())) return;

    // The mark must come first: listeners may read it during DestroyObject, and the prop is pooled
    // within that call.
    sourceLevelObject->MarkOutOfZone();
    sourceLevelObject->DestroyObject();
}

}  // namespace Inkvale
