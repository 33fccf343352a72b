#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Fades and locks all UI at and below its object. Groups multiply. An invisible or locked group still stops touches
/// from reaching what lies behind it, unless `blocksRaycasts` is off.
class CanvasGroup final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    /// What the groups at and above an object make of it.
    static float AlphaAt(const Transform& transform);
    static bool IsInteractableAt(const Transform& transform);
    static bool BlocksRaycastsAt(const Transform& transform);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Inkvale
