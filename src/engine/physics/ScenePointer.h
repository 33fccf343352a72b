#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SceneObject;

/// Turns the first finger into the presses and releases of `IPressListener`.
class ScenePointer final : public Object {
public:
    ScenePointer();

    /// The object that a press at that pixel would go to, or null.
    static Ref<SceneObject> ObjectAt(Vector2 screenPoint);

private:
    void Update();

    Ref<SceneObject> pressed;
    int fingerId = 0;
};

}  // namespace Inkvale
