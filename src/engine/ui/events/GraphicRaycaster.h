#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEventData.h"

namespace Inkvale {

/// Lets the canvas on its object be touched. What catches a touch there is a graphic that is a raycast target, and the
/// rectangle of any object with a press or drag handler, enabled or not.
class GraphicRaycaster final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    /// All that lies under a point of the screen, on every canvas, topmost first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits);

    /// Its canvas takes touches also while the event system is switched off.
    bool isAlwaysOn = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Inkvale
