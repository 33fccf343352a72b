#pragma once

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Inkvale {

/// An on-screen stick. A press anywhere in its rectangle takes hold of it.
class Joystick final : public UiBehaviour, public IPressHandler, public IDragHandler {
public:
    void Fields(FieldVisitor& visit) override;

    /// Of length 1 at the rim of the background, and zero while it is not held.
    Vector2 Direction() const { return direction; }

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override { Release(); }
    void OnDrag(const PointerEventData& pointer) override;
    bool UsesDragThreshold() const override { return false; }

    Event<> OnPressed;
    /// Follows every press, also when the stick is switched off under the finger.
    Event<> OnReleased;

    Ref<RectTransform> background;
    /// A child of the background.
    Ref<RectTransform> handle;
    /// The background jumps under the finger at the press, and back at the release.
    bool isFloating = false;
    float deadZone = 0.0f;

private:
    void OnDisable() override { Release(); }
    void Release();

    Vector2 direction;
    /// Where the background rests; set while the stick is held.
    std::optional<Vector2> restPosition;
};

}  // namespace Inkvale
