#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Canvas;
class SceneObject;
class Transform;

/// A graphic under a point of the screen.
struct RaycastResult {
    Ref<SceneObject> sceneObject;
    Ref<Canvas> canvas;
};

/// What a UI notice says about its finger. Positions are pixels from the bottom left.
struct PointerEventData {
    /// The finger in the world of the canvas that it pressed, or else of the one that it is over.
    Vector2 WorldPosition() const;
    /// The finger, and the place where it came down, in the local space of a UI object.
    Vector2 LocalPosition(const Transform& space) const;
    Vector2 LocalPressPosition(const Transform& space) const;

    int pointerId = -1;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// Notches of the wheel.
    Vector2 scrollDelta;
    bool isDragging = false;

    /// The topmost graphic now, and when the finger came down.
    RaycastResult currentHit;
    RaycastResult pressHit;
    /// The objects that hear this finger's release and its drag.
    Ref<SceneObject> pressedObject;
    Ref<SceneObject> draggedObject;
    /// The event system's selection at the time of the notice.
    Ref<SceneObject> selectedObject;
};

}  // namespace Inkvale
