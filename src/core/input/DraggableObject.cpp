/*
 * Moves the object to the pointer on each drag event, then tells the listeners.
 */
#include "core/input/DraggableObject.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

void DraggableObject::SetupCamera(Camera* camera) {
    mainCamera = camera;
}

void DraggableObject::OnDrag(const PointerEventData& pointer) {
    const Vector2 position = mainCamera ? mainCamera->ScreenToWorldPoint(pointer.position) : pointer.position;
    // Z becomes 0 on every drag, whatever depth the object had.
    transform->SetPosition(Vector3(position, 0.0f));
    OnDragged.Raise(this);
}

}  // namespace Inkvale
