#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Inkvale {

class Camera;

/// A UI object that follows the finger that drags it.
class DraggableObject final : public Component, public IDragHandler {
public:
    /// Without a camera it is moved to the finger's screen position as it stands.
    void SetupCamera(Camera* camera);

    Event<DraggableObject*> OnDragged;
    Event<> OnEndDragging;

private:
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData&) override { OnEndDragging.Raise(); }

    Ref<Camera> mainCamera;
};

}  // namespace Inkvale
