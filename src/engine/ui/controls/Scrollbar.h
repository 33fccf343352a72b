#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace Inkvale {

/// A handle of some length that slides within its parent.
class Scrollbar final : public TrackControl {
public:
    void Fields(FieldVisitor& visit) override;

    /// From 0 to 1.
    float Value() const { return value; }
    void SetValue(float newValue);
    /// The handle's share of the track.
    float Size() const { return size; }
    /// Follows a scroll view without raising `OnValueChanged`.
    void Show(float newValue, float newSize);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;

    Ref<RectTransform> handle;

private:
    void Awake() override;
    float HandleStart() const { return value * (1.0f - size); }

    float value = 0.0f;
    float size = 0.2f;
    /// How far past the handle's start the finger holds it.
    float grip = 0.0f;
};

}  // namespace Inkvale
